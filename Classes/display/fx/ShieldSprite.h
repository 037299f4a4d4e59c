#pragma once

#include "display/fx/PotionEffect.h"

/// The shield potion's bubble. When it breaks in a run it blinks for as long as it still protects.
class ShieldSprite : public PotionEffect {
public:
    [[nodiscard]] static ShieldSprite* create() { return engine::make<ShieldSprite>(); }
    ShieldSprite();

    void update(float dt) override;

private:
    void enable() override;
    void disable() override;
    void squash();

    engine::Node* m_bubble;
    engine::Vec2 m_stretch{1, 1};
    float m_alpha = 0;
    float m_blinkTimer = -1;
};
