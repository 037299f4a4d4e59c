/*
 * Filters names one decoded character at a time and measures their length in encoded bytes.
 */
#include "social/web/LoginName.h"

#include "engine/core/Utf8.h"

namespace {

/// Among them are the separators of the web service's records.
constexpr std::u32string_view FORBIDDEN_CHARACTERS = U" *#|+,.<>!?-/";
constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE = 0x7F;
constexpr char32_t LAST_CONTROL = 0x9F;
/// What a broken sequence reads as.
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isAllowed(char32_t character)
{
    // The blank, 0x20, is no control character here; the forbidden list removes it.
    const bool control = character < FIRST_PRINTABLE || (character >= DELETE && character <= LAST_CONTROL);
    return !control && character != REPLACEMENT && FORBIDDEN_CHARACTERS.find(character) == std::u32string_view::npos;
}

} // namespace

namespace LoginName {

std::string clean(std::string_view name)
{
    std::string cleaned;
    for (const char32_t character : engine::utf8::decode(name)) {
        if (!isAllowed(character))
            continue;
        const std::string bytes = engine::utf8::encode({&character, 1});
        // At 255 bytes a two-byte character does not fit and ends the name; shorter ones after it
        // are not tried.
        if (cleaned.size() + bytes.size() > MAX_BYTES)
            break;
        cleaned += bytes;
    }
    return cleaned;
}

bool isClean(std::string_view text)
{
    // A text longer than MAX_BYTES fails too, since cleaning would cut it.
    return clean(text) == text;
}

} // namespace LoginName
