#include "social/web/LoginName.h"

#include "engine/core/Utf8.h"

namespace {

/// Among them are the separators of the web service's records.
constexpr std::u32string_view LOGIN_FORM_REFUSES = U" *#|+,.<>!?-/";
constexpr std::u32string_view RECORD_SEPARATORS = U"*#|";
constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE = 0x7F;
constexpr char32_t LAST_CONTROL = 0x9F;
/// What a broken sequence reads as.
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isAllowed(char32_t character, std::u32string_view refused)
{
    const bool control = character < FIRST_PRINTABLE || (character >= DELETE && character <= LAST_CONTROL);
    return !control && character != REPLACEMENT && refused.find(character) == std::u32string_view::npos;
}

std::string cleaned(std::string_view name, std::u32string_view refused)
{
    std::string kept;
    for (const char32_t character : engine::utf8::decode(name)) {
        if (!isAllowed(character, refused))
            continue;
        const std::string bytes = engine::utf8::encode({&character, 1});
        if (kept.size() + bytes.size() > LoginName::MAX_BYTES)
            break;
        kept += bytes;
    }
    return kept;
}

} // namespace

namespace LoginName {

std::string clean(std::string_view name)
{
    return cleaned(name, LOGIN_FORM_REFUSES);
}

bool isClean(std::string_view text)
{
    return clean(text) == text;
}

std::string cleanWholeName(std::string_view name)
{
    return cleaned(name, RECORD_SEPARATORS);
}

} // namespace LoginName
