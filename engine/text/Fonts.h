#pragma once

#include "engine/text/FontConfig.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

#include <map>
#include <string_view>

namespace engine {

/// Every font that has been asked for, kept for the life of the view. A font whose file is missing is reported
/// and shows nothing.
class Fonts {
public:
    [[nodiscard]] Font& getTrueType(const FontConfig& config);
    [[nodiscard]] Font& getBitmap(std::string_view file);

private:
    [[nodiscard]] const Typeface* getTypeface(const std::string& file);

    GlyphAtlas m_atlas;
    std::map<std::string, std::unique_ptr<Typeface>> m_typefaces;
    std::map<FontConfig, std::unique_ptr<Font>> m_trueTypeFonts;
    std::map<std::string, std::unique_ptr<Font>> m_bitmapFonts;
};

} // namespace engine
