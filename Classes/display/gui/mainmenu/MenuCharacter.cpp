/*
 * Places the chosen character in the menu's scenery and keeps its idle animation going. After
 * enter, update counts down to the next fidget or trick while the character breathes, and starts
 * it between two breaths. With no character in place, update and loseFooting do nothing. The
 * potion effects are made once and attached anew to each character that enters.
 */
#include "display/gui/mainmenu/MenuCharacter.h"

#include "AppScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/fx/PotionEffectContainer.h"
#include "display/gui/GameScene.h"
#include "objects/character/SheepObject.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

/// The order of SheepData::idleRanges.
enum Idle { Breathing, Fidgeting, LosingFooting };

constexpr float TRICK_CHANCE = 0.6f;
/// Characters are drawn this much larger than they are shown.
constexpr float CHARACTER_ART_SCALE = 1.2f;

float getNextIdleTime(bool first)
{
    // With a draw of 0.5 the first wait is 0.6 + 0.5 * 0.9 = 1.05 and a later one 2.175, so the
    // first fidget tends to come sooner.
    constexpr float SHORTEST = 0.6f;
    const float longest = first ? 1.5f : 3.75f;
    return SHORTEST + GameUtils::random() * (longest - SHORTEST);
}

} // namespace

MenuCharacter::MenuCharacter(GameScene& menu) : m_potionEffects(PotionEffectContainer::create())
{
    for (AnimatedNode* animation : m_potionEffects->getAnimations())
        menu.addAnimatedNode(animation);
}

SheepData& MenuCharacter::data() const
{
    return SheepObject::sheepTypes.at(m_id);
}

void MenuCharacter::enter(const AnimatedNode& scenery)
{
    // The previous character is removed first, so enter can be called again without a leave. The
    // id must then be set before data is used, which looks it up.
    leave();
    m_id = AppScene::instance->getCurrentSheepId();
    SheepData& character = data();
    Node* part = scenery.getPart(character.partNames.front());

    m_animation = part->addChild(SheepObject::createAnimation(&character));
    // Dividing by the part's scale cancels what the child inherits from it. With a menu scale of
    // 1, a scale of 0.9 and a part at 0.5, the animation gets 1.5 and appears at 0.75, which is
    // 0.9 / 1.2.
    m_animation->setScale(character.menuScale * character.scale / (part->getScale() * CHARACTER_ART_SCALE));
    m_animation->setPosition(character.menuPosition);
    m_animation->gotoAndPlay(GameUtils::drawModulo(character.idleRanges[Breathing].last));
    SheepObject::setSkins(m_animation.get(), &character, false);
    m_potionEffects->reset(m_animation.get());
    m_untilFidget = getNextIdleTime(true);
}

void MenuCharacter::leave()
{
    GameUtils::destroySprite(m_animation);
}

void MenuCharacter::loseFooting()
{
    if (m_animation)
        m_animation->gotoAndPlay(data().idleRanges[LosingFooting].first);
}

bool MenuCharacter::dropsFast() const
{
    return m_id == SheepIds::UsualSheep || m_id == SheepIds::BlackSheep || m_id == SheepIds::Bear ||
           m_id == SheepIds::Moose;
}

void MenuCharacter::update(float dt)
{
    if (!m_animation)
        return;
    updateIdle(dt);
    m_potionEffects->update(dt);
}

void MenuCharacter::updateIdle(float dt)
{
    const SheepData& character = data();
    const FrameInterval& breathing = character.idleRanges[Breathing];
    const auto frame = static_cast<unsigned>(m_animation->getCurrentFrame());
    // Outside the breathing frames the wait stands still, so a fidget, a trick or the loss of
    // footing is not cut short by the next one.
    if (frame < breathing.first || frame > breathing.last)
        return;

    m_untilFidget -= dt;
    // The other idles begin from the pose in which a breath begins.
    const bool betweenBreaths = frame == breathing.last || frame < breathing.first + 3;
    if (m_untilFidget > 0 || !betweenBreaths)
        return;

    m_untilFidget = getNextIdleTime(false);
    const std::vector<FrameInterval>& tricks = character.uniqueIdles;
    // A character without tricks of its own always fidgets; the others do so in about 4 of 10
    // cases.
    const bool trick = !tricks.empty() && GameUtils::random() < TRICK_CHANCE;
    m_animation->gotoAndPlay(trick ? tricks[GameUtils::drawModulo(std::ssize(tricks))].first
                                   : character.idleRanges[Fidgeting].first);
}
