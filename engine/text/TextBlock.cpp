/*
 * Turns styled runs into positioned glyphs at construction, and into pictures when drawn. Pens are
 * first set relative to the start of their line, which is enough to break and measure, and then
 * moved to their final place. Each Line refers to a stretch of m_glyphs, so that vector must keep
 * its size until the placing is done.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace engine {

namespace {

using Glyph = TextBlock::Glyph;

/// Glyphs are rasterised at the screen's density times a power of this, so that text that pulses or pops in
/// needs only a few sizes.
constexpr float DENSITY_STEP = 1.5f;
constexpr float LOWEST_STEP = -1;
constexpr float HIGHEST_STEP = 2;
/// How far text may be enlarged, in steps, before the next density takes over.
constexpr float ENLARGEMENT_ALLOWED = 0.2f;

struct Line {
    std::span<Glyph> glyphs;
    float width = 0;
    FontMetrics metrics; ///< Of the tallest font.
};

std::vector<Glyph> glyphsOf(std::span<const TextRun> runs)
{
    std::vector<Glyph> glyphs;
    for (const TextRun& run : runs) {
        // Control characters other than the line break, such as tabs, become blanks, so a line can
        // wrap after them.
        for (const char32_t character : utf8::decode(run.text))
            glyphs.push_back({run.font, character == U'\n' ? character : std::max(character, U' '), run.color});
    }
    return glyphs;
}

float rightEdge(const Glyph& glyph)
{
    return glyph.pen.x + glyph.font->getAdvance(glyph.character);
}

/// Sets glyphs side by side until the line is full, and says how many it takes, with the break that ends it.
std::size_t fillLine(std::span<Glyph> glyphs, const TextStyle& style)
{
    // One past the latest blank, so 0 means that there is none yet.
    std::size_t afterLastBlank = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Glyph& glyph = glyphs[i];
        if (glyph.character == U'\n')
            return i + 1;

        glyph.pen.x = 0;
        if (i > 0) {
            const Glyph& before = glyphs[i - 1];
            const float pair =
                before.font == glyph.font ? glyph.font->getKerning(before.character, glyph.character) : 0;
            glyph.pen.x = rightEdge(before) + pair + style.kerning;
        }

        // A blank never overflows a line; it stays at the end, even beyond the limit. If the d of
        // "ab cd" is too wide, the line takes the three glyphs of "ab " and "cd" moves on. A word
        // without a blank before it is cut at i, and i > 0 ensures that each line takes at least
        // one glyph.
        if (glyph.character == U' ')
            afterLastBlank = i + 1;
        else if (i > 0 && style.maxLineWidth > 0 && rightEdge(glyph) > style.maxLineWidth)
            return afterLastBlank > 0 ? afterLastBlank : i;
    }
    return glyphs.size();
}

Line measure(std::span<Glyph> glyphs, bool wrapped)
{
    Line line{glyphs};
    for (const Glyph& glyph : glyphs) {
        // Line breaks count here too, which gives an empty line the height of its font.
        if (const FontMetrics metrics = glyph.font->getMetrics(); metrics.lineHeight > line.metrics.lineHeight)
            line.metrics = metrics;
        // Blanks at the end of a line that others follow add no width, or centred and
        // right-aligned text would look shifted. Inner blanks are covered by the next glyph's
        // right edge. The outline needs room on both sides.
        if (glyph.character != U'\n' && !(wrapped && glyph.character == U' '))
            line.width = rightEdge(glyph) + 2 * line.metrics.outline;
    }
    return line;
}

std::vector<Line> breakIntoLines(std::span<Glyph> glyphs, const TextStyle& style)
{
    std::vector<Line> lines;
    while (!glyphs.empty()) {
        const std::size_t count = fillLine(glyphs, style);
        Line& line = lines.emplace_back(measure(glyphs.first(count), count < glyphs.size()));
        if (style.lineHeight > 0)
            line.metrics.lineHeight = style.lineHeight;
        glyphs = glyphs.subspan(count);
    }
    return lines;
}

float densityFor(const Transform& transform, float pixelsPerUnit)
{
    const float scale = std::max(Vec2{transform.a, transform.b}.length(), Vec2{transform.c, transform.d}.length());
    // At scale 1 the step is 0. At 1.6 the logarithm is about 1.16, less 0.2 is 0.96, and the step
    // is 1: glyphs made for 1.5 are enlarged slightly.
    const float step = std::ceil(std::log(scale) / std::log(DENSITY_STEP) - ENLARGEMENT_ALLOWED);
    // A window that is being resized passes through every density; a few of them are enough.
    constexpr float GRAIN = 8;
    // Rounds up to eighths, with a little tolerance: 2.01 pixels a unit stays 2, while 2.05
    // becomes 2.125. A scale of 0 has a logarithm of minus infinity, which the comparison turns
    // into LOWEST_STEP.
    return std::ceil(pixelsPerUnit * GRAIN - 0.1f) / GRAIN *
           std::pow(DENSITY_STEP, step > LOWEST_STEP ? std::min(step, HIGHEST_STEP) : LOWEST_STEP);
}

} // namespace

float shareLeftOf(TextAlign align)
{
    return align == TextAlign::Left ? 0.f : align == TextAlign::Center ? 0.5f : 1.f;
}

TextBlock::TextBlock(std::span<const TextRun> runs, const TextStyle& style) : m_glyphs(glyphsOf(runs))
{
    const std::vector<Line> lines = breakIntoLines(m_glyphs, style);
    for (const Line& line : lines)
        m_size = {std::max(m_size.width, line.width), m_size.height + line.metrics.lineHeight};

    float top = m_size.height;
    for (const Line& line : lines) {
        const float left = (m_size.width - line.width) * shareLeftOf(style.align) + line.metrics.outline;
        // Centres the capitals: with a line height of 20 and capitals of 10, the baseline is 15
        // below the top, leaving 5 above and below them.
        const float baseline = top - (line.metrics.lineHeight + line.metrics.capHeight) / 2;
        for (Glyph& glyph : line.glyphs)
            glyph.pen = {left + glyph.pen.x, baseline};
        top -= line.metrics.lineHeight;
    }
    // Blanks and breaks can go only now, since their advances and metrics shaped the layout. This
    // ends the use of the spans in `lines`.
    std::erase_if(m_glyphs, [](const Glyph& glyph) { return glyph.character <= U' '; });
}

void TextBlock::draw(Renderer& renderer, const DrawState& state, Color fill, Color outline)
{
    if (!renderer.isSeen() || state.color.a == 0)
        return;
    rasterize(densityFor(state.transform, renderer.getPixelsPerUnit()));

    const auto drawPicture = [&](const GlyphPicture& picture, Vec2 pen, Color color) {
        Patch patch = picture.patch;
        patch.rect.x += pen.x;
        patch.rect.y += pen.y;
        renderer.addQuad(picture.material, patch, state.transform, color * state.color);
    };
    // All outlines first, or each would bite into the letter before it.
    for (const Glyph& glyph : m_glyphs)
        drawPicture(glyph.pictures->outline, glyph.pen, outline);
    for (const Glyph& glyph : m_glyphs)
        drawPicture(glyph.pictures->fill, glyph.pen, glyph.color * fill);
}

void TextBlock::rasterize(float density)
{
    // The pointers can be kept between draws because a font's pictures live as long as the font.
    if (std::exchange(m_density, density) == density)
        return;
    for (Glyph& glyph : m_glyphs)
        glyph.pictures = &glyph.font->getPictures(glyph.character, density);
}

} // namespace engine
