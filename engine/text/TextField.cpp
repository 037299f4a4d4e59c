/*
 * Keeps the typed text apart from what the label shows: a change of text or of the placeholder
 * colour ends in refresh(), which picks the string and its colour and fits the label to the box.
 * Typing reaches the field through the TextReceiver overrides after openKeyboard(). Leaving the
 * scene and destruction both take the field back from the input, which would otherwise be left
 * with a receiver that is gone.
 */
#include "engine/text/TextField.h"

#include "engine/core/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/text/Label.h"

namespace engine {

TextField::TextField(const FontConfig& font, std::string placeholder, Size box)
    : m_label(addChild(Label::create(font, ""))), m_placeholder(std::move(placeholder))
{
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(box);
    setCascadeOpacity(true);
    setCascadeColor(true);
    m_label->setPosition(box.width / 2, box.height / 2);
    refresh();
}

TextField::~TextField()
{
    input().forget(*this);
}

void TextField::setText(std::string text)
{
    m_text = std::move(text);
    refresh();
}

void TextField::setPlaceholderColor(Color color)
{
    m_placeholderColor = color;
    refresh();
}

void TextField::openKeyboard()
{
    input().startTyping(*this);
}

void TextField::onExit()
{
    input().forget(*this);
}

void TextField::insertText(std::string_view text)
{
    if (!m_delegate.acceptsText || m_delegate.acceptsText(text))
        setText(m_text + std::string(text));
}

void TextField::deleteBackward()
{
    // Cuts by characters, not bytes, so that a letter of several UTF-8 bytes goes as a whole.
    if (!m_text.empty())
        setText(utf8::prefix(m_text, utf8::length(m_text) - 1));
}

void TextField::onTypingEnded()
{
    // The delegate may remove the field.
    const Ref<Node> keptAlive = this;
    if (m_delegate.onKeyboardClosed)
        m_delegate.onKeyboardClosed();
}

void TextField::refresh()
{
    m_label->setText(m_text.empty() ? m_placeholder : m_text);
    m_label->setTextColor(m_text.empty() ? m_placeholderColor : Color::WHITE);
    // A long text shrinks to stay inside the box.
    const float width = m_label->getContentSize().width;
    // In a box 200 wide, a label 250 wide is scaled to 0.8. Shorter text goes back to 1.
    m_label->setScale(width > getContentSize().width ? getContentSize().width / width : 1);
}

} // namespace engine
