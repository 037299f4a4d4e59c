#pragma once

#include "engine/core/Lifetime.h"

#include <string_view>

namespace engine {
class Label;
class Node;
} // namespace engine

/// The logo, and the line under it that says what a tap will do.
class MenuTitle {
public:
    /// Adds its nodes to the menu.
    explicit MenuTitle(engine::Node& menu);

    /// For a new showing of the menu: the logo is there and the prompt fades in.
    void reset();
    void setPrompt(std::string_view text);
    void hidePrompt();
    void hideLogo();
    /// Only a logo that has gone altogether comes back.
    void showLogo();
    /// A prompt that something covers fades out until it is clear again.
    void update(float dt, bool promptCovered);

    [[nodiscard]] const engine::Label* getPrompt() const { return m_prompt; }

private:
    engine::Node* m_logo;
    engine::Label* m_prompt;
    float m_logoAlpha = 1.f;
    float m_promptAlpha = 0.f;
    float m_promptUncovered = 1.f;
    engine::Lifetime m_lifetime;
};
