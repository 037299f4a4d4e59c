#pragma once

#include <optional>
#include <string_view>

/// Reading and checking single fields of text that came from outside: the answers of the service and the social
/// network.
namespace Fields {

/// The number that the text starts with, 0 when it starts with none, and nothing when it does not fit an int.
[[nodiscard]] std::optional<int> leadingNumber(std::string_view text);
/// The number that is the whole text, blanks around it aside. For values that end up in the save.
[[nodiscard]] std::optional<int> wholeNumber(std::string_view text);

/// Whether an id may become part of a file name or of a graph path.
[[nodiscard]] bool isSafeId(std::string_view id);

} // namespace Fields
