#pragma once

#include "engine/core/Ref.h"
#include "utils/SheepId.h"

class AnimatedNode;
class GameScene;
class PotionEffectContainer;
struct SheepData;

/// The chosen character on the main menu's ledge, in its outfit and with its potions' effects. It breathes, and every
/// few seconds fidgets or does one of its own tricks.
class MenuCharacter {
public:
    explicit MenuCharacter(GameScene& menu);

    /// Puts the currently chosen character into its part of the scenery.
    void enter(const AnimatedNode& scenery);
    void leave();
    void loseFooting();
    void update(float dt);

    /// Whether the rest of its drop is played faster.
    [[nodiscard]] bool dropsFast() const;

private:
    [[nodiscard]] SheepData& data() const;
    void updateIdle(float dt);

    engine::Ref<AnimatedNode> m_animation;
    engine::Ref<PotionEffectContainer> m_potionEffects;
    SheepId m_id = SheepIds::UsualSheep;
    float m_untilFidget = 0.f;
};
