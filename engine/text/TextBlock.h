#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/text/FontConfig.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Renderer;
struct DrawState;
struct GlyphPictures;

/// A stretch of text in one font and colour.
struct TextRun {
    Font* font;
    std::string_view text;
    Color color;
};

struct TextStyle {
    TextAlign align = TextAlign::Left;
    float kerning = 0;
    float lineHeight = 0;   ///< 0 is that of the line's tallest font.
    float maxLineWidth = 0; ///< 0 never wraps.
};

/// The share of a line's spare room that lies to its left.
[[nodiscard]] float shareLeftOf(TextAlign align);

/// Text broken into lines and ready to draw: the part that labels and rich texts share.
/// The layout is in design units and the same on every screen; glyphs are rasterised for the size at which they appear.
class TextBlock {
public:
    struct Glyph {
        Font* font;
        char32_t character;
        Color color;
        Vec2 pen; ///< On the baseline, from the block's bottom-left corner.
        const GlyphPictures* pictures = nullptr;
    };

    TextBlock() = default;
    TextBlock(std::span<const TextRun> runs, const TextStyle& style);

    [[nodiscard]] Size getSize() const { return m_size; }
    void draw(Renderer& renderer, const DrawState& state, Color fill, Color outline);

private:
    void rasterize(float density);

    std::vector<Glyph> m_glyphs;
    Size m_size;
    float m_density = 0;
};

} // namespace engine
