// The character's shield, its hits, its death and its revival.

#include "objects/character/SheepObject.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/fx/PotionEffectContainer.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "objects/character/HitSplash.h"
#include "objects/walls/WallObject.h"
#include "utils/GameUtils.h"

using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

/// A shield that has just broken goes on protecting for this many seconds.
constexpr float SHIELD_GRACE = 2;
constexpr float RESCUE_JUMP_FACTOR = 1.5f;
constexpr float REVIVE_JUMP_FACTOR = 0.85f;

// A player who dies after no more than this has not understood the controls, and may get the tutorial again.
constexpr int FEW_JUMPS = 3;
constexpr int FEW_SWIPES = 2;

/// Splashes at a wall come from this fraction of the screen's width inside its edge.
constexpr float SPLASH_WALL_INSET = 0.07f;

} // namespace

// The timer is 0 right after a spent shield and huge after one that was merely taken off, so a
// grace of 2 holds in the first case and fails in the second.
bool SheepObject::hashShield(float grace) const
{
    return PotionsMenu::instance->potionIsActive(PotionType::Shield) || m_shieldGraceTime < grace;
}

void SheepObject::setShield()
{
    m_potionEffects->reset(m_sprite.get());
}

void SheepObject::removeShield(bool used)
{
    PotionIcon& potion = *PotionsMenu::instance->getIcon(PotionType::Shield);
    // During the grace time die() comes here with the potion already inactive. Leaving at once
    // keeps the timer from restarting and a second potion from being charged.
    if (!potion.isActive())
        return;
    // The huge value lies beyond any ordinary grace, so a shield taken off unused leaves no
    // protection behind.
    m_shieldGraceTime = used ? 0 : 1e10f;
    if (used)
        potion.addAmount(-1);
    potion.setActive(false);
}

void SheepObject::die(SheepDieReason reason, SheepSwipeDirection side, const Obstacle* obstacle)
{
    if (isDead())
        return;
    // Slow motion ends whether the shield saves the character or not, so this stands before the
    // shield test.
    unslomo();
    const bool onObstacle = reason == SheepDieReason::ObstacleHit;
    // Matters only away from obstacles: the half of the screen that holds the sprite tells a
    // ceiling hit from a fall.
    const bool high = m_sprite->getPositionY() > screenHeight / 2;

    if (hashShield(SHIELD_GRACE)) {
        removeShield(true);
        if (onObstacle)
            swipe(side, false);
        else
            rescueAtEdge(high);
        return;
    }

    setState(reason);
    if (onObstacle)
        m_death.hitObstacle(side, obstacle);
    else if (high)
        m_death.hitCeiling();
    else
        m_death.fallOut();

    m_level.checkDeathSwipeArrows();
    // Places three or four hurts. This has to come before the freeze below, since
    // placeRandomHurt() does nothing once frozen is set.
    for (int hurts = GameUtils::drawModulo(2) + 3; hurts > 0; --hurts)
        m_hurts.placeRandomHurt(false, true);
    m_hurts.frozen = true;
    deathReason = reason;
    WallObject::instance->disableSmooth();
    endSwipeAndJump();
    m_level.tryTrackGameOver();
}

void SheepObject::rescueAtEdge(bool high)
{
    setPos(x, high ? screenHeight : 0);
    jump(false);
    if (!high) {
        curve.jumpFactor *= RESCUE_JUMP_FACTOR;
        return;
    }

    // Skips to the falling part of the jump, and lines that up with the top edge.
    curve.jumpTime = 1.5f * curve.getMaxJumpUpTime();
    // An update of no duration puts the sprite where the new jump time wants it, so that its
    // distance from the edge can be measured. If it lies 40 above the edge, the base drops by 40,
    // and the second update shows the result.
    update(0);
    curve.jumpBaseY -= m_sprite->getPositionY() - screenHeight;
    update(0);
}

void SheepObject::setState(SheepDieReason state)
{
    // Taken before the state changes, because only the step from alive to dead counts for the
    // tutorial. A revive leaves the counters alone.
    const bool wasAlive = !isDead();
    m_state = state;
    if (!wasAlive || !isDead())
        return;

    TutorialState& tutorial = AppScene::instance->tutorial;
    if (m_tutorialFreeJumps <= FEW_JUMPS)
        ++tutorial.lowTapFailCount;
    if (m_tutorialFreeSwipes <= FEW_SWIPES)
        ++tutorial.lowSwipeFailCount;
    if (m_level.getScore() == 0)
        tutorial.lowCoinFailCount += m_level.missedCollectables;
}

void SheepObject::endSwipeAndJump()
{
    swiping = purposefulSwipe = false;
    curve.jumpTime = m_swipeTime = 0;
}

void SheepObject::revive()
{
    setState(SheepDieReason::None);
    endSwipeAndJump();
    idleSwipe = false;
    // Undoes the freeze that die() set, without which the character would take no further hurts.
    m_hurts.frozen = false;
    deathText.clear();
    animation->setVisible(true);
    fullStop();
    setPos(screenWidth / 2, screenHeight / 4);
    jump(false);
    curve.jumpFactor *= REVIVE_JUMP_FACTOR;
    m_death.onRevive();
    m_risingFromRevive = true;
}

void SheepObject::placeHitBlood(int obstacleVariant, bool notAtWall, bool finalHit)
{
    // A negative variant stands for a hit without an obstacle, which is taken as a wall hit unless
    // the caller says otherwise. Other splashes start at the character itself.
    const bool atWall = obstacleVariant < 0 && !notAtWall;
    // On a screen 1000 wide, a character at x 300 splashes from 70 and one at x 700 from 930.
    const float wallX = screenWidth * (x < screenWidth / 2 ? SPLASH_WALL_INSET : 1 - SPLASH_WALL_INSET);
    const bool deadAtWall = atWall && isDead();
    throwHitSplash({.position = {atWall ? wallX : x, y},
                    .character = getId(),
                    .obstacleVariant = obstacleVariant,
                    .hurtCount = m_hurts.getHurtCount(),
                    .weak = idleSwipe || (deadAtWall && m_death.deadWallHits > 0),
                    .dodged = purposefulSwipe && !m_collectSwipe,
                    .seasonal = finalHit});
    // Counted after the splash is thrown, so the first wall hit of a dead character isn't weakened
    // on this account, but the later ones are.
    if (deadAtWall)
        ++m_death.deadWallHits;
}

// The clone stands still on its first frame and takes over the parts, skins and hurts that the
// character has at this moment.
TintAnimatedNode* SheepObject::getCloneAnimation() const
{
    TintAnimatedNode* clone = createAnimation(&data);
    clone->gotoAndStop(0);
    m_hurts.copyLookTo(*clone);
    return clone;
}

void SheepObject::takeAnimation()
{
    fullStop();
    setPos(0, 0);
    m_sprite->setRotation(0);
    // The animation stays hidden until it is shown again, as revive() does.
    animation->setVisible(false);
}
