/*
 * Takes an obstacle from its wait under the screen to its exit above it. The countdown in update
 * leads to move, which sets the speed and dismisses the warning, while testKill settles once
 * whether the passing is deadly. That verdict depends on the character's purposefulSwipe flag,
 * which is cleared here once it has been used.
 */
#include "objects/obstacles/Obstacle.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "objects/EndAnimation.h"
#include "objects/character/SheepObject.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

/// By variant and season.
constexpr const char* PICTURES[2][SEASON_COUNT] = {
    {"obstacle10003.png", "obstacle10001.png", "obstacle10002.png", "obstacle10003.png"},
    {"obstacle20003.png", "obstacle20001.png", "obstacle20002.png", "obstacle20003.png"},
};
constexpr Vec2 SCALE{3.4f, 4};
/// It waits for this many of the character's rises.
constexpr float DELAY_IN_RISES = 3;
constexpr float GONE_ABOVE_SCREEN = 1500;
constexpr float MAX_PHOTO_DROP = 150;

/// A swipe that has just dodged something also dodges whatever else rises meanwhile.
bool isInMidDodge(const SheepObject& sheep)
{
    return sheep.purposefulSwipe && sheep.isSwipingHard();
}

} // namespace

// The wait is fixed at creation from the character's average rise: at 0.2 s a rise it lasts 0.6 s.
Obstacle::Obstacle(SheepSwipeDirection side, ObstacleWarning* warning)
    : m_side(side),
      m_warning(warning),
      m_variant(GameUtils::drawModulo(2)),
      m_delay(DELAY_IN_RISES * sheep->getAverageJumpUpTime())
{
    ++currentCount;
    setObjectType(TYPE);
    const bool fromRight = side == SheepSwipeDirection::Left;
    // With the anchor at the top, y = 0 leaves the whole picture below the screen. When the left
    // is safe it stands at the right edge, and the negative x scale makes it reach inwards.
    init(LevelScene::instance->addChild(
        widgets::sprite(PICTURES[m_variant][seasonIndex(AppScene::instance->getSeason())],
                        {.anchor = Vec2{0.01f, 1},
                         .scale = {fromRight ? -SCALE.x : SCALE.x, SCALE.y},
                         .position = {fromRight ? GameUtils::screenWidth : 0, 0},
                         .z = ZOrder::OBSTACLE_POS})));
}

void Obstacle::update(float dt)
{
    GameObject::update(dt);
    if (EndAnimation::instance)
        m_sprite->setOpacity(LevelScene::instance->endFade * 255);
    testKill();

    if (!isMoving()) {
        m_delay -= dt;
        // The delay may have run out on the line above, hence the second test. A safe obstacle
        // does not wait for that but leaves as soon as the character swipes.
        if (isMoving() || (m_safe && sheep->swiping))
            move();
    }
    if (isMoving() && isInMidDodge(*sheep))
        makeSafe();
    if (y > GameUtils::screenHeight + GONE_ABOVE_SCREEN)
        prepareToDestruction();
}

// The blow comes once the top edge is past the character by half the picture's unscaled height, so it is seen to be
// hit.
void Obstacle::testKill()
{
    // For a picture 200 high with its top at 500, this holds once the character is below 400.
    const bool reached = sheep->y < y - m_sprite->getContentSize().height / 2;
    // A character that drops out at the bottom is not judged, and m_passed stays unset.
    const bool fallingOut = sheep->y < 0 && sheep->isFalling();
    if (m_passed || sheep->isDead() || !reached || fallingOut)
        return;

    // Set before the verdict, so an obstacle that spares the character cannot strike it later.
    m_passed = true;
    if (!m_safe && (!sheep->purposefulSwipe || sheep->curve.tapJump))
        sheep->die(SheepDieReason::ObstacleHit, m_side, this);
    // One swipe pays for one obstacle; the next needs a new swipe or its own safe mark.
    sheep->purposefulSwipe = false;
}

void Obstacle::move()
{
    m_delay = -1;
    vy = LevelScene::OBSTACLE_SPEED;
    if (m_warning)
        m_warning->prepareToDestruction();
    if (isInMidDodge(*sheep) && !sheep->idleSwipe)
        makeSafe();
}

void Obstacle::onObjectDestroy(GameObject* object)
{
    // Without this, move would call a warning that is already gone.
    if (object == m_warning)
        m_warning = nullptr;
    GameObject::onObjectDestroy(object);
}

void Obstacle::onBeforeScreenshotTaken()
{
    m_savedPosition = getPos();
    shiftPos(0, -MAX_PHOTO_DROP * GameUtils::random());
}
