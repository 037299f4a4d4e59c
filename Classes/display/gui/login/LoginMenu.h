#pragma once

#include "display/gui/GameScene.h"

#include <string_view>

namespace engine {
class TextField;
}

/// A form in which the player types a name for the web service. The game does not offer it; a build that wants to
/// makes one, keeps it, and shows it through the menu manager.
class LoginMenu final : public GameScene {
public:
    LoginMenu();

    /// Does nothing: the form is left by giving a name.
    void onBackPress(engine::Key /*key*/) override {}

    /// Whether the name is long enough.
    [[nodiscard]] bool checkLogin() const;
    void submitLogin();

private:
    [[nodiscard]] bool acceptsText(std::string_view text) const;
    void startTyping();

    engine::TextField* m_field = nullptr;
    engine::Node* m_error = nullptr;
    bool m_submitted = false;
    bool m_typing = false;
};
