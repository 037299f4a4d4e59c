#pragma once

#include "engine/text/Font.h"

#include <map>
#include <string_view>

namespace engine {

/// Ready-made glyph pictures, described by the lines "common", "page", "char" and "kerning" of a text file.
/// Characters that it lacks take no room; without a description it has none.
class BitmapFont : public Font {
public:
    BitmapFont() = default;
    explicit BitmapFont(std::string_view description);

    [[nodiscard]] FontMetrics getMetrics() const override { return m_metrics; }
    [[nodiscard]] float getAdvance(char32_t character) override { return m_glyphs[character].advance; }
    [[nodiscard]] float getKerning(char32_t left, char32_t right) const override;
    [[nodiscard]] const GlyphPictures& getPictures(char32_t character, float /*density*/) override
    {
        return m_glyphs[character].pictures;
    }

private:
    class Line;

    struct Glyph {
        float advance = 0;
        GlyphPictures pictures;
    };

    void addGlyph(const Line& line, Texture* page, float base);

    FontMetrics m_metrics;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

} // namespace engine
