#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontConfig.h"

#include <map>

namespace engine {

class GlyphAtlas;
class Typeface;
struct GlyphImage;

/// A typeface at one size and outline. Each glyph is rasterised when it is first shown at a density.
class TrueTypeFont : public Font {
public:
    TrueTypeFont(const Typeface& typeface, const FontConfig& config, GlyphAtlas& atlas);

    [[nodiscard]] FontMetrics getMetrics() const override { return m_metrics; }
    [[nodiscard]] float getAdvance(char32_t character) override;
    [[nodiscard]] float getKerning(char32_t left, char32_t right) const override;
    [[nodiscard]] const GlyphPictures& getPictures(char32_t character, float density) override;

private:
    [[nodiscard]] GlyphPictures rasterize(char32_t character, float density);
    [[nodiscard]] GlyphPicture store(const GlyphImage& glyph, float density);

    const Typeface& m_typeface;
    GlyphAtlas& m_atlas;
    float m_size;
    FontMetrics m_metrics;
    std::map<char32_t, float> m_advances;
    std::map<std::pair<char32_t, float>, GlyphPictures> m_pictures;
};

} // namespace engine
