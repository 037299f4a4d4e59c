#include "engine/core/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine::utf8 {

std::u32string decode(std::string_view text)
{
    // The blank turns a sequence that is cut off at the end into an ordinary broken one.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    ::utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));

    std::u32string characters;
    ::utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    characters.pop_back();
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    ::utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::size_t length(std::string_view text)
{
    return decode(text).size();
}

std::string prefix(std::string_view text, std::size_t count)
{
    return encode(decode(text).substr(0, count));
}

} // namespace engine::utf8
