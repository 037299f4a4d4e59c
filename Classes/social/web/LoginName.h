#pragma once

#include <string>
#include <string_view>

/// What a name must be to go to the web service, whether the player typed it or the social network told it: text
/// without the separators of the service's records, controls or broken sequences, and of limited length.
namespace LoginName {

inline constexpr std::size_t MAX_BYTES = 256;

/// The name without the characters that it may not hold, cut after the last whole character that fits MAX_BYTES.
[[nodiscard]] std::string clean(std::string_view name);
/// Whether cleaning would leave the text as it is.
[[nodiscard]] bool isClean(std::string_view text);

} // namespace LoginName
