/*
 * Turns a map into escaped text that ends in a checksum, and back again. decode() parses with
 * readField() only after the checksum has matched, so the parsing reports no errors of its own.
 */
#include "engine/storage/StoreFormat.h"

#include <array>
#include <cinttypes>
#include <cstdio>

namespace engine::StoreFormat {

namespace {

constexpr char ESCAPE = '\\';
constexpr char END_OF_KEY = '=';
constexpr char END_OF_VALUE = '\n';

/// Of the same length for any bytes. The sum is 64-bit FNV-1a.
std::string checksumLine(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;

    // The text takes 9 characters, 16 hexadecimal digits and a line break, 26 in all, which leaves
    // room for the terminating zero.
    std::array<char, 32> line{};
    std::snprintf(line.data(), line.size(), "checksum %016" PRIx64 "\n", hash);
    return line.data();
}

void writeField(std::string& bytes, std::string_view field, char end)
{
    for (const char c : field) {
        if (c == ESCAPE || c == END_OF_KEY || c == END_OF_VALUE)
            bytes += ESCAPE;
        bytes += c;
    }
    bytes += end;
}

/// Takes a field and its end off the front.
std::string readField(std::string_view& bytes, char end)
{
    std::string field;
    bool escaped = false;
    while (!bytes.empty()) {
        const char c = bytes.front();
        bytes.remove_prefix(1);
        if (!escaped && c == end)
            break;
        escaped = !escaped && c == ESCAPE;
        if (!escaped)
            field += c;
    }
    return field;
}

} // namespace

std::string encode(const Entries& entries)
{
    std::string bytes;
    for (const auto& [key, value] : entries) {
        writeField(bytes, key, END_OF_KEY);
        writeField(bytes, value, END_OF_VALUE);
    }
    return bytes + checksumLine(bytes);
}

std::optional<Entries> decode(std::string_view bytes)
{
    const std::size_t checksumLength = checksumLine({}).size();
    if (bytes.size() < checksumLength)
        return std::nullopt;
    std::string_view body = bytes.substr(0, bytes.size() - checksumLength);
    if (!bytes.ends_with(checksumLine(body)))
        return std::nullopt;

    Entries entries;
    while (!body.empty()) {
        // Read in a statement of its own, because the order in which call arguments are evaluated
        // is not fixed and the key must leave `body` before the value.
        std::string key = readField(body, END_OF_KEY);
        entries.insert_or_assign(std::move(key), readField(body, END_OF_VALUE));
    }
    return entries;
}

} // namespace engine::StoreFormat
