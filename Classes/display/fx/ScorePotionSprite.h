#pragma once

#include "display/fx/PotionEffect.h"

struct MinMaxData;

/// The score potion's fountain. It shows nothing itself, and throws sparks whenever the character jumps.
class ScorePotionSprite : public PotionEffect {
public:
    [[nodiscard]] static ScorePotionSprite* create() { return engine::make<ScorePotionSprite>(); }
    ScorePotionSprite();

    void update(float dt) override;
    void onJump() override;
    void onWallHit() override;

private:
    void enable() override;
    void disable() override;
    void burstParticles(int count, const MinMaxData& angles);

    float m_menuBurstTimer; ///< The main menu's character never jumps, so it sparks by the clock.
};
