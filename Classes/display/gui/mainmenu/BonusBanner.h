#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}
class AnimatedNode;

/// The pennant in the main menu's top left corner that shows the friends' score bonus and how long it lasts. When the
/// bonus changes, it rolls up and comes down again with the new figure.
class BonusBanner final : public engine::Node {
public:
    BonusBanner();

    void reset();
    /// Follows the bonus, and keeps asking the web service for it.
    void refresh(float dt, bool buttonsShown);
    void leave();

private:
    [[nodiscard]] bool isOut() const;

    AnimatedNode* m_animation;
    engine::Label* m_percent = nullptr;
    engine::Label* m_timeLeft = nullptr;
    int m_shownBonus = 0;
    float m_sinceRequest = 0.f;
};
