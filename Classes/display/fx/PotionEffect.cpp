/*
 * Keeps a potion's visual in step with the potion by polling PotionsMenu on each update. enable
 * and disable run on a change of state, and subclasses extend them with their own look, often
 * through fade.
 */
#include "display/fx/PotionEffect.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/potions/PotionsMenu.h"
#include "objects/character/SheepObject.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

/// Above every part of a character's animation.
constexpr int DEPTH_OFFSET = 100000;

} // namespace

PotionEffect::PotionEffect(PotionType type, int depth) : m_depth(depth), m_type(type)
{
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void PotionEffect::update(float /*dt*/)
{
    if (!PotionsMenu::instance)
        return;
    const bool active = PotionsMenu::instance->potionIsActive(m_type);
    if (active && !m_enabled)
        enable();
    else if (!active && m_enabled)
        disable();
    // Cancels the parent's turn, which is what keeps the visual upright.
    if (getParent())
        setRotation(-getParent()->getRotation());
}

void PotionEffect::reset(Node* node)
{
    removeFromParent(Cleanup::No);
    node->addChild(this, m_depth + DEPTH_OFFSET);
    // Applies the potion's state and the new parent's rotation at once instead of a frame later.
    update(0);
}

float PotionEffect::getBaseScale()
{
    if (SheepObject::instance)
        return SheepObject::instance->data.effectScale;
    return SheepObject::sheepTypes.at(AppScene::instance->getCurrentSheepId()).effectScale;
}

bool PotionEffect::isRunPaused()
{
    return LevelScene::instance && LevelScene::instance->paused;
}

void PotionEffect::fade(float& alpha, float target, float ms)
{
    // Ends every tween on this visual, including ones that do not touch alpha.
    tweener().killTweensOf(this);
    animate(this, ms, Ease::CubicOut).to(alpha, target).inRealTime();
}
