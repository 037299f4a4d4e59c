#pragma once

#include <string>
#include <string_view>

/// Text by characters instead of bytes. Broken sequences read as the replacement character.
namespace engine::utf8 {

[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view characters);
[[nodiscard]] std::size_t length(std::string_view text);
/// The first `count` characters, or all when there are fewer.
[[nodiscard]] std::string prefix(std::string_view text, std::size_t count);

} // namespace engine::utf8
