#pragma once

#include "display/fx/PotionEffect.h"

/// The luck potion's ring of sparks, each of which twinkles now and then at a new place.
class LuckPotionSprite : public PotionEffect {
public:
    [[nodiscard]] static LuckPotionSprite* create() { return engine::make<LuckPotionSprite>(); }
    LuckPotionSprite();

    void update(float dt) override;

private:
    void enable() override;
    void disable() override;
    void addSpark();

    float m_alpha = 0;
    std::vector<float> m_countdowns; ///< For each animation, the seconds until it plays again.
};
