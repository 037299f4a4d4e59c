#pragma once

#include "engine/render/Material.h"

namespace engine {

/// One picture of a glyph, placed from the pen's position on the baseline. Empty for a blank.
struct GlyphPicture {
    Material material;
    Patch patch;
};

struct GlyphPictures {
    GlyphPicture fill;
    GlyphPicture outline;
};

/// In design units.
struct FontMetrics {
    float lineHeight = 0;
    float capHeight = 0;
    float outline = 0;
};

/// What text layout needs of a font, whether its glyphs are outlines or ready-made pictures.
class Font {
public:
    virtual ~Font() = default;

    [[nodiscard]] virtual FontMetrics getMetrics() const = 0;
    [[nodiscard]] virtual float getAdvance(char32_t character) = 0;
    [[nodiscard]] virtual float getKerning(char32_t left, char32_t right) const = 0;
    /// Pictures that are sharp at that many pixels a unit. They live as long as the font.
    [[nodiscard]] virtual const GlyphPictures& getPictures(char32_t character, float density) = 0;
};

} // namespace engine
