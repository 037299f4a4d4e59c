#pragma once

#include <string>
#include <string_view>

/// What a name must be to go to the web service, whether the player typed it or the social network told it: text
/// without the separators of the service's records, controls or broken sequences, and of limited length.
namespace LoginName {

inline constexpr std::size_t MAX_BYTES = 256;

/// The login as the login form would have taken it: the name without the characters that the form refuses, cut after
/// the last whole character that fits MAX_BYTES.
[[nodiscard]] std::string clean(std::string_view name);
/// Whether cleaning would leave the text as it is.
[[nodiscard]] bool isClean(std::string_view text);
/// A person's whole name, which keeps its blanks and punctuation: it loses only what would break the service's records,
/// and is cut the same way.
[[nodiscard]] std::string cleanWholeName(std::string_view name);

} // namespace LoginName
