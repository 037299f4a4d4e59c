/*
 * Holds the potion visuals and passes updates, jumps and wall hits on to each of them. The visuals
 * become children of the node given to reset, not of this container, so nothing reaches them
 * through the container's own child list.
 */
#include "display/fx/PotionEffectContainer.h"

#include "display/fx/LuckPotionSprite.h"
#include "display/fx/ScorePotionSprite.h"
#include "display/fx/ShieldSprite.h"
#include "utils/GameUtils.h"

PotionEffectContainer::PotionEffectContainer()
    : m_effects{LuckPotionSprite::create(), ScorePotionSprite::create(), ShieldSprite::create()}
{}

PotionEffectContainer::~PotionEffectContainer()
{
    // They may still hang under the character's node, so they are destroyed here explicitly.
    for (auto& effect : m_effects)
        GameUtils::destroySprite(effect);
}

void PotionEffectContainer::update(float dt)
{
    for (const auto& effect : m_effects)
        effect->update(dt);
}

void PotionEffectContainer::reset(Node* node)
{
    for (const auto& effect : m_effects)
        effect->reset(node);
}

void PotionEffectContainer::onJump()
{
    for (const auto& effect : m_effects)
        effect->onJump();
}

void PotionEffectContainer::onWallHit()
{
    for (const auto& effect : m_effects)
        effect->onWallHit();
}

std::vector<AnimatedNode*> PotionEffectContainer::getAnimations() const
{
    // Gathers copies of the pointers; the visuals keep the animations.
    std::vector<AnimatedNode*> animations;
    for (const auto& effect : m_effects)
        animations.insert(animations.end(), effect->getAnimations().begin(), effect->getAnimations().end());
    return animations;
}
