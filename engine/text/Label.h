#pragma once

#include "engine/scene/Node.h"
#include "engine/text/FontConfig.h"
#include "engine/text/TextBlock.h"

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text in a TrueType or bitmap font. It is anchored at its centre and as large as its lines, with each
/// line's capitals centred in the line's height. Setting what is already set costs nothing.
class Label : public Node {
public:
    [[nodiscard]] static Label* create(const FontConfig& font, std::string_view text,
                                       TextAlign align = TextAlign::Left);
    [[nodiscard]] static Label* createWithBitmapFont(std::string_view file, std::string_view text,
                                                     TextAlign align = TextAlign::Left);
    Label(Font& font, std::string_view text, TextAlign align);

    void setText(std::string_view text);
    [[nodiscard]] const std::string& getText() const { return m_text; }
    void setFont(const FontConfig& font);

    /// White at first.
    void setTextColor(Color color);
    [[nodiscard]] Color getTextColor() const { return m_textColor; }
    /// Black at first; it shows only in a font with an outline.
    void setOutlineColor(Color color) { m_outlineColor = color; }

    void setAlignment(TextAlign align) { restyle(m_style.align, align); }
    /// Extra space between characters.
    void setKerning(float extra) { restyle(m_style.kerning, extra); }
    /// 0 is the font's own.
    void setLineHeight(float height) { restyle(m_style.lineHeight, height); }
    /// Longer lines wrap, between words where they can. 0 never wraps.
    void setMaxLineWidth(float width) { restyle(m_style.maxLineWidth, width); }

protected:
    void layOutContent() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <typename T>
    void restyle(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        invalidateContent();
    }

    Font* m_font;
    std::string m_text;
    TextStyle m_style;
    Color m_textColor;
    Color m_outlineColor = Color::BLACK;
    TextBlock m_block;
};

} // namespace engine
