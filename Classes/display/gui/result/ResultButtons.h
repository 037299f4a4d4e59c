#pragma once

#include "engine/core/Lifetime.h"

#include <functional>

namespace engine {
class MenuItem;
class Node;
} // namespace engine
class MainMenuNewButton;
class NodePulsar;
class ResultMenu;

/// The three ways out, along the bottom of the result screen: the main menu, the free gift when one is due, and a new
/// run. A gift takes the limelight from the other two.
class ResultButtons {
public:
    /// Adds its nodes to the screen, out of sight.
    explicit ResultButtons(ResultMenu& screen);

    /// `onSetOff` is called when the buttons begin to move.
    void rise(std::function<void()> onSetOff);
    void update(float dt);
    [[nodiscard]] bool isGiftVisible() const;

private:
    void updateGift(float dt);

    ResultMenu& m_screen;
    MainMenuNewButton* m_menu = nullptr;
    engine::MenuItem* m_restart = nullptr;
    engine::MenuItem* m_gift = nullptr;
    NodePulsar* m_restartPulsar = nullptr;
    NodePulsar* m_giftPulsar = nullptr;
    engine::Node* m_giftGlow = nullptr;
    float m_y;
    engine::Lifetime m_lifetime;
};
