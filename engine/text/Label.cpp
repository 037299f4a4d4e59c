/*
 * Shows one text in one font and style through a TextBlock. Changes to text, font or style call
 * invalidateContent(), and layOutContent() rebuilds the block and takes over its size. Colours are
 * passed in at each draw, so they need no new layout.
 */
#include "engine/text/Label.h"

#include "engine/core/Engine.h"
#include "engine/text/Fonts.h"

namespace engine {

Label* Label::create(const FontConfig& font, std::string_view text, TextAlign align)
{
    return make<Label>(fonts().getTrueType(font), text, align);
}

Label* Label::createWithBitmapFont(std::string_view file, std::string_view text, TextAlign align)
{
    return make<Label>(fonts().getBitmap(file), text, align);
}

Label::Label(Font& font, std::string_view text, TextAlign align) : m_font(&font), m_text(text), m_style{align}
{
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
    invalidateContent();
}

void Label::setText(std::string_view text)
{
    if (m_text == text)
        return;
    m_text = text;
    invalidateContent();
}

void Label::setFont(const FontConfig& font)
{
    restyle(m_font, &fonts().getTrueType(font));
}

void Label::setTextColor(Color color)
{
    m_textColor = color;
}

void Label::layOutContent()
{
    // White is neutral here: draw() multiplies the run's colour by m_textColor.
    const TextRun run{m_font, m_text, Color::WHITE};
    m_block = TextBlock({&run, 1}, m_style);
    setContentSize(m_block.getSize());
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    m_block.draw(renderer, state, m_textColor, m_outlineColor);
}

} // namespace engine
