/*
 * Reads numbers out of outside text and checks ids. Both number readers trim blanks first and
 * differ in what they accept after the digits.
 */
#include "social/web/Fields.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t MAX_ID_LENGTH = 128;
constexpr std::string_view BLANKS = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Without this, a text of blanks alone would make substr() throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool isIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

namespace Fields {

std::optional<int> leadingNumber(std::string_view text)
{
    text = trimmed(text);
    int number = 0;
    // "12abc" gives 12. "abc" gives 0, because a failed match leaves the number untouched.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range)
        return std::nullopt;
    return number;
}

std::optional<int> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12abc" stops before the end and gives nothing, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool isSafeId(std::string_view id)
{
    // Dots and slashes fail the check, so an id cannot change directory.
    return !id.empty() && id.size() <= MAX_ID_LENGTH && std::ranges::all_of(id, isIdCharacter);
}

} // namespace Fields
