/*
 * Opens a font from memory with FreeType, measures it in fractions of the em and renders single
 * glyphs to images. Measuring and rendering load into the face's one glyph slot, so a result must
 * be read before the next load. The const methods therefore still change the face, and calls on
 * one typeface must not overlap between threads. Objects should come from load(), because the
 * constructor leaves the face null on failure and the measures use it unchecked.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {

namespace {

/// FreeType counts in 64ths of a pixel.
long toFixed(float pixels)
{
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border, which is then filled. The old glyph is freed on success;
// on failure it stays as it was and is drawn without growth.
void grow(FT_Library library, FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage toImage(const FT_BitmapGlyphRec& glyph)
{
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0)
        return {};

    // The border adds a pixel on each side, so the corner moves out with it: a 10 by 12 bitmap at
    // left 1, top 12 becomes 12 by 14 at 0, 13.
    GlyphImage result{Image({width + 2, height + 2}), glyph.left - 1, glyph.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            // Coverage goes into the colour as well as the alpha, which makes this premultiplied
            // white.
            result.image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return result;
}

} // namespace

std::unique_ptr<Typeface> Typeface::load(std::string bytes)
{
    auto typeface = std::make_unique<Typeface>(std::move(bytes));
    return typeface->m_face && FT_IS_SCALABLE(typeface->m_face) ? std::move(typeface) : nullptr;
}

Typeface::Typeface(std::string bytes)
    : m_bytes(std::move(bytes)), m_library(nullptr, FT_Done_FreeType), m_face(nullptr, FT_Done_Face)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return;
    m_library.reset(library);

    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
    // FreeType reads from this buffer without copying it, so m_bytes must stay unchanged while the
    // face lives. Members are destroyed in reverse order: face, library, then bytes.
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(m_bytes.size()), 0, &face) == 0)
        m_face.reset(face);
}

float Typeface::toFraction(long fontUnits) const
{
    return static_cast<float>(fontUnits) / static_cast<float>(m_face->units_per_EM);
}

float Typeface::getLineHeight() const
{
    // The descender is negative below the baseline: 1900 and -500 with an em of 2000 give 1.2.
    return toFraction(m_face->ascender - m_face->descender);
}

float Typeface::getCapHeight() const
{
    // Loading without scale ignores the size that the last rasterize() set, so measures do not
    // depend on the order of calls.
    const bool loaded = FT_Load_Char(m_face.get(), U'H', FT_LOAD_NO_SCALE) == 0;
    return toFraction(loaded ? m_face->glyph->metrics.horiBearingY : m_face->ascender);
}

float Typeface::getAdvance(char32_t character) const
{
    const bool loaded = FT_Load_Char(m_face.get(), character, FT_LOAD_NO_SCALE) == 0;
    return loaded ? toFraction(m_face->glyph->metrics.horiAdvance) : 0;
}

float Typeface::getKerning(char32_t left, char32_t right) const
{
    FT_Face face = m_face.get();
    FT_Vector kerning{};
    if (FT_HAS_KERNING(face))
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &kerning);
    return toFraction(kerning.x);
}

GlyphImage Typeface::rasterize(char32_t character, float size, float outline) const
{
    constexpr FT_UInt POINTS_ARE_PIXELS = 72;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(m_face.get(), 0, toFixed(size), POINTS_ARE_PIXELS, POINTS_ARE_PIXELS) != 0 ||
        FT_Load_Char(m_face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &glyph) != 0)
        return {};

    if (outline > 0)
        grow(m_library.get(), glyph, outline);
    // On success the bitmap takes the place of the glyph, which is freed; on failure the glyph
    // remains. Either way one object is left to release below, after its pixels have been copied.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    GlyphImage result = rendered ? toImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace engine
