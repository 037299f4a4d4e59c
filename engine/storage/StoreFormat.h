#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The bytes of a KeyValueStore's file: a line "key=value" for each entry, then a line with a checksum of the others.
/// A backslash precedes a backslash, an equals sign or a line break that is part of a key or a value.
namespace engine::StoreFormat {

using Entries = std::map<std::string, std::string, std::less<>>;

[[nodiscard]] std::string encode(const Entries& entries);
/// Nothing for bytes that were cut short or changed.
[[nodiscard]] std::optional<Entries> decode(std::string_view bytes);

} // namespace engine::StoreFormat
