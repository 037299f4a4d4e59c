#pragma once

#include "display/gui/potions/PotionType.h"
#include "engine/scene/Node.h"

#include <vector>

class AnimatedNode;

/// Marks one active potion on a character. It watches the potion itself and switches on and off with it, and it
/// stays upright while the character turns.
class PotionEffect : public engine::Node {
public:
    PotionEffect(PotionType type, int depth);

    void update(float dt) override;
    /// Moves it onto that node.
    void reset(engine::Node* node);

    // Most visuals do not react to these.
    virtual void onJump() {}
    virtual void onWallHit() {}

    /// For a screen that starts and stops its animations.
    [[nodiscard]] const std::vector<AnimatedNode*>& getAnimations() const { return m_animations; }

protected:
    static constexpr float INVISIBLE_ALPHA = 0.00001f;

    virtual void enable() { m_enabled = true; }
    virtual void disable() { m_enabled = false; }
    /// Follows the size of the run's character, or else of the main menu's.
    [[nodiscard]] static float getBaseScale();
    [[nodiscard]] static bool isRunPaused();
    /// Replaces this visual's tweens by a fade of `alpha`.
    void fade(float& alpha, float target, float ms);

    bool m_enabled = false;
    int m_depth;
    std::vector<AnimatedNode*> m_animations;

private:
    PotionType m_type;
};
