/*
 * Serves glyph measures and pictures for one font size, in design units. Advances and pictures are
 * worked out on first request and then kept, the pictures under the character and the capped
 * density. A miss rasterises the fill and, if the font has one, the outline, hollows the outline
 * and puts both into the atlas.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

#include <algorithm>

namespace engine {

namespace {

/// Larger text is shown enlarged, to keep single glyphs from filling the atlas.
constexpr float MAX_PIXEL_SIZE = 256;

/// Clears the outline deep under the fill, where it would darken the letter while the text fades.
void hollowOut(GlyphImage& outline, const GlyphImage& fill)
{
    const auto solid = [&](int x, int y) { return fill.image.at(x, y).a == 255; };
    const auto [width, height] = fill.image.getSize();
    // Corners are measured with y up but rows run down, so the operands swap. A fill at left 3,
    // top 20 inside an outline at left 1, top 22 is shifted by 2 both ways.
    const int shiftX = fill.left - outline.left;
    const int shiftY = outline.top - fill.top;
    const auto [outlineWidth, outlineHeight] = outline.image.getSize();
    if (shiftX < 0 || shiftY < 0 || shiftX + width > outlineWidth || shiftY + height > outlineHeight)
        return;

    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            // The four neighbours must be opaque too, so the outline stays under the fill's soft
            // edge and the solid pixels next to it.
            if (solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))
                outline.image.at(x + shiftX, y + shiftY) = Color::TRANSPARENT;
        }
    }
}

} // namespace

TrueTypeFont::TrueTypeFont(const Typeface& typeface, const FontConfig& config, GlyphAtlas& atlas)
    : m_typeface(typeface),
      m_atlas(atlas),
      m_size(config.size),
      m_metrics{typeface.getLineHeight() * m_size, typeface.getCapHeight() * m_size, config.outline}
{}

float TrueTypeFont::getAdvance(char32_t character)
{
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew)
        entry->second = m_typeface.getAdvance(character) * m_size;
    return entry->second;
}

float TrueTypeFont::getKerning(char32_t left, char32_t right) const
{
    return m_typeface.getKerning(left, right) * m_size;
}

const GlyphPictures& TrueTypeFont::getPictures(char32_t character, float density)
{
    // Capped before the lookup, so that all larger densities share one entry: at size 64 the limit
    // is 4, and a request for 5 gets the pictures made for 4.
    density = std::min(density, MAX_PIXEL_SIZE / m_size);
    const auto [entry, isNew] = m_pictures.try_emplace({character, density});
    if (isNew)
        entry->second = rasterize(character, density);
    // Entries are never erased and map nodes do not move, so the reference holds for as long as
    // the font lives.
    return entry->second;
}

GlyphPictures TrueTypeFont::rasterize(char32_t character, float density)
{
    const GlyphImage fill = m_typeface.rasterize(character, m_size * density, 0);
    GlyphImage outline;
    if (m_metrics.outline > 0) {
        outline = m_typeface.rasterize(character, m_size * density, m_metrics.outline * density);
        hollowOut(outline, fill);
    }
    return {store(fill, density), store(outline, density)};
}

GlyphPicture TrueTypeFont::store(const GlyphImage& glyph, float density)
{
    if (glyph.image.pixels().empty())
        return {};
    const auto units = [&](int pixels) { return static_cast<float>(pixels) / density; };
    const auto [width, height] = glyph.image.getSize();
    // The atlas gets the bottom-left corner: at density 2, a glyph 24 pixels high with its top at
    // 20 starts at (20 - 24) / 2 = -2.
    return m_atlas.add(glyph.image, {units(glyph.left), units(glyph.top - height), units(width), units(height)});
}

} // namespace engine
