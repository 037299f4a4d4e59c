#pragma once

#include "engine/core/Lifetime.h"

namespace engine {
class Node;
}
class AlignedIconText;
class ChestBar;

/// What the main menu shows of the player's wealth: the crystals at the top, the level bar with the coins at the
/// bottom, and above that bar, now and then, the tip about the violence setting.
class MenuCounters {
public:
    /// Adds its nodes to the menu.
    explicit MenuCounters(engine::Node& menu);

    /// For a new showing of the menu: the bar jumps to its progress and the tip is gone.
    void reset();
    void updateCoinText();
    void showViolenceTip();
    void update(float dt, bool visible);

private:
    AlignedIconText* m_crystals;
    AlignedIconText* m_coins; ///< Kept up to date but hidden, since the level bar shows the coins.
    ChestBar* m_levelBar;
    engine::Node* m_tip;
    float m_tipAlpha = 0.f;
    engine::Lifetime m_lifetime;
};
