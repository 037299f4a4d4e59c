#pragma once

#include "display/gui/GameScene.h"

#include <string>

namespace engine {
class Label;
}

/// Shows the text of a post about the player's score, to be confirmed or dropped before the photo is shared.
class TwitterMenu final : public GameScene {
public:
    TwitterMenu();

    /// Call before showing.
    void setScore(int score) { m_score = score; }
    [[nodiscard]] const std::string& getMessage() const;

    void show() override;
    void onBackPress(engine::Key key) override;
    void submit();
    void close();

    // For an editor of the message: the buttons make way for its keyboard.
    void onEditingBegan();
    void onEditingEnded();

    /// Breaks a text anew, between words, into lines of about 29 characters.
    [[nodiscard]] static std::string splitText(std::string text);

private:
    int m_score = 0;
    engine::Label* m_message = nullptr;
    engine::Node* m_buttons = nullptr;
};
