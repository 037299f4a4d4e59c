#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <vector>

class AnimatedNode;
class PotionEffect;

/// The three visuals that mark active potions on a character. The run's character has one set, the main menu another.
class PotionEffectContainer : public engine::Node {
public:
    [[nodiscard]] static PotionEffectContainer* create() { return engine::make<PotionEffectContainer>(); }
    PotionEffectContainer();
    ~PotionEffectContainer() override;

    void update(float dt) override;
    /// Moves the visuals onto that node.
    void reset(engine::Node* node);
    void onJump();
    void onWallHit();

    /// For a screen that starts and stops its animations.
    [[nodiscard]] std::vector<AnimatedNode*> getAnimations() const;

private:
    std::array<engine::Ref<PotionEffect>, 3> m_effects; ///< By PotionType.
};
