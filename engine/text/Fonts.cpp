/*
 * Creates each requested font once and keeps it in maps that own it, so references handed out stay
 * valid while this object lives. Different sizes of one TrueType file share a typeface.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

namespace {

std::string readFontFile(std::string_view file)
{
    auto bytes = files().read(file);
    if (!bytes)
        reportMissingAsset("font", file);
    return std::move(bytes).value_or("");
}

} // namespace

Font& Fonts::getTrueType(const FontConfig& config)
{
    auto& font = m_trueTypeFonts[config];
    if (font)
        return *font;
    // Without a typeface, an empty BitmapFont is stored under the same key, so callers still get a
    // usable reference.
    if (const Typeface* typeface = getTypeface(config.file))
        font = std::make_unique<TrueTypeFont>(*typeface, config, m_atlas);
    else
        font = std::make_unique<BitmapFont>();
    return *font;
}

Font& Fonts::getBitmap(std::string_view file)
{
    auto& font = m_bitmapFonts[std::string(file)];
    if (!font)
        font = std::make_unique<BitmapFont>(readFontFile(file));
    return *font;
}

const Typeface* Fonts::getTypeface(const std::string& file)
{
    const auto [entry, isNew] = m_typefaces.try_emplace(file);
    // The entry's presence marks a file as tried, so one that yielded no typeface is not read or
    // reported again.
    if (isNew)
        entry->second = Typeface::load(readFontFile(file));
    return entry->second.get();
}

} // namespace engine
