/*
 * Fills the metrics, glyph and kerning tables from a textual description, in one pass in the
 * constructor. The order of the lines matters: a "char" line uses the base and page set by lines
 * before it, and is skipped while there is no page. Layout values are divided by the content scale
 * factor, whereas rectangles within the texture stay in pixels.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

#include <charconv>
#include <sstream>

namespace engine {

/// One line of the description: a kind followed by key=value pairs, whose numbers are pixels.
class BitmapFont::Line {
public:
    // Only refers to the text, as do the views that quoted() returns, so the string must outlive
    // them.
    explicit Line(std::string_view text) : m_text(text) {}

    // The added space keeps "char" from matching a line that starts with "chars".
    [[nodiscard]] bool is(const std::string& kind) const { return m_text.starts_with(kind + ' '); }

    [[nodiscard]] int number(const std::string& key) const
    {
        // The leading space keeps a key from matching the tail of a longer one. In " x=12 y=30"
        // the text after " x=" is "12 y=30", and parsing stops at the blank with 12. A missing key
        // gives 0.
        const std::string_view value = after(' ' + key + '=');
        int number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        return number;
    }

    [[nodiscard]] float pixels(const std::string& key) const { return static_cast<float>(number(key)); }
    [[nodiscard]] float units(const std::string& key) const { return pixels(key) / view().getContentScaleFactor(); }

    [[nodiscard]] std::string_view quoted(const std::string& key) const
    {
        const std::string_view value = after(' ' + key + "=\"");
        return value.substr(0, value.find('"'));
    }

private:
    [[nodiscard]] std::string_view after(const std::string& mark) const
    {
        const std::size_t at = m_text.find(mark);
        return at == std::string_view::npos ? std::string_view() : m_text.substr(at + mark.size());
    }

    std::string_view m_text;
};

BitmapFont::BitmapFont(std::string_view description)
{
    Texture* page = nullptr;
    float base = 0;
    std::istringstream lines{std::string(description)};
    for (std::string text; std::getline(lines, text);) {
        const Line line(text);
        if (line.is("common")) {
            base = line.units("base");
            m_metrics.lineHeight = line.units("lineHeight");
            // With a line height of 40 and a base of 30 this is 20, and TextBlock puts the
            // baseline (40 + 20) / 2 = 30 below the line's top.
            m_metrics.capHeight = 2 * base - m_metrics.lineHeight; // Centring this leaves the baseline at `base`.
        } else if (line.is("page")) {
            page = textures().load(line.quoted("file"));
        } else if (line.is("char") && page) {
            addGlyph(line, page, base);
        } else if (line.is("kerning")) {
            m_kernings[{line.number("first"), line.number("second")}] = line.units("amount");
        }
    }
}

void BitmapFont::addGlyph(const Line& line, Texture* page, float base)
{
    const Rect pixels{line.pixels("x"), line.pixels("y"), line.pixels("width"), line.pixels("height")};
    // The description measures down from the line's top, the placement up from the baseline. With
    // a base of 30, a yoffset of 10 and a height of 24, the bottom edge is at -4, below the
    // baseline.
    const Rect placement{line.units("xoffset"), base - line.units("yoffset") - line.units("height"),
                         line.units("width"), line.units("height")};
    Glyph& glyph = m_glyphs[line.number("id")];
    glyph.advance = line.units("xadvance");
    glyph.pictures.fill = {{.texture = page}, SpriteFrame({}, page, pixels, placement.size(), placement).getPatch()};
}

float BitmapFont::getKerning(char32_t left, char32_t right) const
{
    const auto found = m_kernings.find({left, right});
    return found == m_kernings.end() ? 0 : found->second;
}

} // namespace engine
