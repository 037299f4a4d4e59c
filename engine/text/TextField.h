#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/FontConfig.h"

#include <string>

namespace engine {

class Label;

/// One line of typed text, centred in a box, with a placeholder while it is empty.
class TextField : public Node, private TextReceiver {
public:
    /// Either may be empty.
    struct Delegate {
        std::function<bool(std::string_view text)> acceptsText;
        std::function<void()> onKeyboardClosed;
    };

    [[nodiscard]] static TextField* create(const FontConfig& font, std::string placeholder, Size box)
    {
        return make<TextField>(font, std::move(placeholder), box);
    }
    TextField(const FontConfig& font, std::string placeholder, Size box);
    ~TextField() override;

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    void setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return m_text; }
    void setPlaceholderColor(Color color);

    /// Typed text comes here until Enter or the back key closes the keyboard.
    void openKeyboard();

protected:
    void onExit() override;

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onTypingEnded() override;
    void refresh();

    Label* m_label;
    std::string m_text;
    std::string m_placeholder;
    Color m_placeholderColor{127, 127, 127};
    Delegate m_delegate;
};

} // namespace engine
