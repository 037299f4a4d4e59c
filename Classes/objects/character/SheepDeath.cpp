/*
 * Moves a dying character and leads it to its photo. An obstacle or ceiling hit sets speed and
 * gravity and leaves a request, which playDeathSlomo() takes up once: after an obstacle it slows
 * the level, otherwise it flies the character to the end animation's catch point. Both ways finish
 * in takeScreenshot(), which restores normal speed and lets the character move on. A fall out of
 * the bottom leaves no request of its own. The speeds, gravity and death text belong to the
 * SheepObject and are written there directly.
 */
#include "objects/character/SheepDeath.h"

#include "LevelScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "objects/EndAnimation.h"
#include "objects/character/DeathPhoto.h"
#include "objects/character/SheepObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/rocks/FinalTopHitRock.h"
#include "objects/rocks/SmallRock.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr int FALLING_STONES = 60;

constexpr float RICOCHET_SPEED = 7000;
constexpr float MIN_BOUNCE_SPEED = 800;
// The share of speed kept at each wall: at 0.55 the first 7000 becomes 3850. Repeated bounces end
// at MIN_BOUNCE_SPEED.
constexpr MinMaxData BOUNCE_DAMPING{0.55f, 0.9f};
constexpr float MAX_RICOCHET_DEGREES = 18;

constexpr MinMaxData SLOMO_MS{1000, 1900};
constexpr float SLOMO_FACTOR = 19;
/// Keeps the character turning visibly through the slow motion.
constexpr float SLOMO_SPIN_BOOST = 10;
constexpr float MAX_FLIGHT_SPEED = 10000;

float randomSign()
{
    return static_cast<float>(GameUtils::randomSign());
}

/// Toward the middle from near either end of a range, and either way in between.
float awayFromEnds(float place, float low, float high)
{
    // With the limits 0.3 and 0.7, a place of 0.2 gives 1, 0.8 gives -1, and 0.5 gives either.
    if (place > low && place < high)
        return randomSign();
    return place <= low ? 1 : -1;
}

} // namespace

void SheepDeath::hitCeiling()
{
    leaveScreen(DeathText::TOO_HIGH, {-300, -300}, -16000);
    m_slomoPending = true;
    m_sheep.addShake(0, 1);
    m_sheep.placeHitBlood(SheepObject::NO_OBSTACLE, true, false);
    m_sheep.playWallHitSound();
    if (GameUtils::random() < 0.75f)
        m_sheep.playSideHit();
}

void SheepDeath::fallOut()
{
    const auto sideways = static_cast<float>(GameUtils::between(0, 2500));
    leaveScreen(DeathText::TOO_LOW, {sideways * randomSign(), -2250}, -6000);
}

void SheepDeath::leaveScreen(const char* text, Vec2 speed, float gravity)
{
    // The first cause of death stands; a later one still changes the movement but not the report.
    if (m_sheep.deathText.empty())
        m_sheep.deathText = text;
    m_sheep.vx = speed.x;
    m_sheep.vy = speed.y;
    m_sheep.gravity = gravity;
    m_sheep.m_freeFall = false;
}

void SheepDeath::hitObstacle(SheepSwipeDirection side, const Obstacle* obstacle)
{
    calcWallJump(side);
    // Only the hit that ends the run asks for slow motion. Later blows still ricochet, without
    // starting the scene again.
    if (m_sheep.deathText.empty()) {
        m_sheep.deathText = DeathText::OBSTACLE;
        m_slomoPending = true;
    }
    m_sheep.placeHitBlood(obstacle ? obstacle->getVariant() : SheepObject::NO_OBSTACLE, false, false);
    m_sheep.playWallHitSound();
    playObstacleHitAnimation();
}

// Its speed differs from the last death's, so that the photo catches another pose.
void SheepDeath::playObstacleHitAnimation()
{
    const auto& hits = m_sheep.data.obstacleHits;
    if (hits.empty())
        return;
    m_sheep.animation->gotoAndPlay(static_cast<int>(hits[GameUtils::drawModulo(std::ssize(hits))].first));

    float speed = GameUtils::random();
    // Redraws until the value is at least 0.3 from the last one: after 0.5 only values up to 0.2
    // or from 0.8 pass. The last value is shared through SheepObject, so it outlasts this death.
    while (std::abs(speed - SheepObject::lastAnimationSpeedRandom) < 0.3f)
        speed = GameUtils::random();
    SheepObject::lastAnimationSpeedRandom = speed;
    // A higher draw shortens the delay: 0.5 gives 0.65 of the base, 0.9 gives 0.33.
    // takeScreenshot() puts the base delay back.
    m_sheep.animation->setFrameDelay(SheepObject::getBaseFrameDelay() * (1.05f - 0.8f * speed));
}

void SheepDeath::bounceOffWalls()
{
    // The test of vx keeps a character that is already leaving the wall from bouncing again on the
    // next call.
    const bool intoLeftWall = m_sheep.x < SheepObject::WALL_X && m_sheep.vx < 0;
    const bool intoRightWall = m_sheep.x > screenWidth - SheepObject::WALL_X && m_sheep.vx > 0;
    if (intoLeftWall || intoRightWall)
        calcWallJump(SheepSwipeDirection::None);
}

// With a side it is the obstacle's blow; without, a bounce off a wall.
void SheepDeath::calcWallJump(SheepSwipeDirection side)
{
    const bool offWall = side == SheepSwipeDirection::None;
    if (offWall)
        m_sheep.addShake(m_sheep.x < screenWidth / 2 ? -1 : 1, 0);
    else
        m_sheep.addShake(0, 1);
    m_sheep.placeHitBlood(SheepObject::NO_OBSTACLE, false, false);
    m_sheep.playWallHitSound();
    if (!m_sheep.idleSwipe)
        m_sheep.m_hurts.placeRandomHurt(true, true);

    const float blow = side == SheepSwipeDirection::Left ? -1 : 1;
    // Off a wall the direction follows from the place, so near either edge it points back to the
    // middle; an obstacle's blow keeps its own side.
    const float direction = offWall ? awayFromEnds(m_sheep.x / screenWidth, 0.3f, 0.7f) : blow;
    m_sheep.playSideHit();
    m_sheep.setRandomAngularVelocity(direction < 0 ? SheepSwipeDirection::Left : SheepSwipeDirection::Right);
    if (offWall)
        rebound(direction);
    else
        launch(direction);
}

void SheepDeath::rebound(float direction)
{
    // Puts the character exactly on the limit, where bounceOffWalls() no longer matches.
    m_sheep.setPos(direction > 0 ? SheepObject::WALL_X : screenWidth - SheepObject::WALL_X, m_sheep.y);
    m_bounceSpeed = std::max(m_bounceSpeed * BOUNCE_DAMPING.getValue(), MIN_BOUNCE_SPEED);
    m_sheep.gravityFactor = 1;
    // Each bounce adds to the downward pull, so the ricochet sinks sooner: a draw of 1000 turns
    // -930 into -1930.
    m_sheep.gravity -= static_cast<float>(GameUtils::between(800, 1800));
    m_sheep.vx = m_bounceSpeed * direction;
}

void SheepDeath::launch(float direction)
{
    m_bounceSpeed = RICOCHET_SPEED;
    const float height = m_sheep.y / screenHeight;
    const float angle = GameUtils::random() * MAX_RICOCHET_DEGREES * GameUtils::DEG_TO_RAD;
    // Low on the screen the blow lifts, high up it presses down, and between 0.33 and 0.6 of the
    // height it does either. At the full 18 degrees the lift is about 2163.
    const float lift = m_bounceSpeed * std::sin(angle) * awayFromEnds(height, 0.33f, 0.6f);
    m_sheep.vx = m_bounceSpeed * direction;
    // An upward lift weakens with height, to keep the character from leaving at the top: at 0.2 of
    // the height, 2163 becomes about 1664.
    m_sheep.vy = lift > 0 ? lift / (1 + 1.5f * height) : lift;
    m_sheep.gravity = lift > 0 ? -1250 : -930;
}

void SheepDeath::handOverWhenSettled()
{
    // Stops the level once, when the character has dropped below the screen, or at once after a
    // ceiling death.
    if (m_handedToEnd || (m_sheep.y >= 0 && m_sheep.deathText != DeathText::TOO_HIGH))
        return;
    m_handedToEnd = true;
    m_sheep.m_level.stopMovement();
}

void SheepDeath::playDeathSlomo()
{
    // Clears the request while reading it, so repeated calls start the scene only once.
    if (!std::exchange(m_slomoPending, false))
        return;
    // Forgets the last death's peak, so that followFlight() measures this flight alone.
    m_maxSpeed = 0;
    LevelScene& level = m_sheep.m_level;
    for (int i = 0; i < FALLING_STONES; ++i)
        level.createObject<FinalTopHitRock>();

    if (m_sheep.deathText != DeathText::OBSTACLE) {
        flyToEndAnimation();
        return;
    }
    level.tweenSlomo(
        {.duration = SLOMO_MS.getValue(), .target = SLOMO_FACTOR, .onComplete = [this] { takeScreenshot(); }});
    // Holds until takeScreenshot() unlocks it. The spin boost below is divided out again in
    // onPreviewMade(), which goes by deathReason instead of the text, so the two must agree.
    level.slomoLocked = true;
    m_sheep.angularSpeed *= SLOMO_SPIN_BOOST;
}

void SheepDeath::flyToEndAnimation()
{
    check(EndAnimation::instance != nullptr);
    m_handedToEnd = true;
    m_sheep.m_level.stopMovement();

    const EndAnimation& end = *EndAnimation::instance;
    // The tween alone moves the character now. The zero vy is also what isCarried() looks for,
    // until onPreviewMade() sets a speed again.
    m_sheep.vx = m_sheep.vy = m_sheep.gravity = 0;
    // Taken before the tween moves the character, as the direction could not be found from the
    // catch point itself.
    m_flightDirection = (end.catchPoint - m_sheep.getPos()).normalized();
    animate(&m_sheep, end.getCatchTime() * 1000, Ease::QuintOut)
        .to(m_sheep.x, end.catchPoint.x)
        .to(m_sheep.y, end.catchPoint.y)
        .to(m_sheep.deathTweenProgress, 1)
        .inRealTime()
        .then([this] { takeScreenshot(); });
}

bool SheepDeath::isCarried() const
{
    return EndAnimation::instance && std::abs(m_sheep.vy) < 1e-5f;
}

void SheepDeath::followFlight(float dt, Vec2 movement)
{
    m_sheep.syncSpritePosition();
    // Keeps the peak, because the easing has almost stopped the character by the time of the
    // photo. A step without time would divide by zero.
    if (dt > 0)
        m_maxSpeed = std::max(m_maxSpeed, movement.length() / dt);
    Node& node = *m_sheep.getSprite();
    node.setRotation(node.getRotation() + SheepObject::slowedByDeath(dt) * m_sheep.angularSpeed);
}

void SheepDeath::takeScreenshot()
{
    LevelScene& level = m_sheep.m_level;
    level.slomoLocked = false;
    m_sheep.screenshotPos = m_sheep.getScreenPos();
    // Reset before the photo is taken, so the picture shows the character without the flight's
    // progress.
    m_sheep.deathTweenProgress = 0;
    m_screenshot = takeDeathPhoto(level);

    onPreviewMade();
    SmallRock::hideAll();
    GameUtils::slowMoFactor = 1;
    m_sheep.animation->setFrameDelay(SheepObject::getBaseFrameDelay());
}

void SheepDeath::onPreviewMade()
{
    if (EndAnimation::instance)
        EndAnimation::instance->skipFrame();
    if (m_sheep.deathReason == SheepDieReason::ObstacleHit) {
        m_sheep.angularSpeed /= SLOMO_SPIN_BOOST;
        return;
    }
    // Carries the flight on in its old direction at its peak speed, capped: a peak of 12000 leaves
    // at 10000.
    const Vec2 speed = m_flightDirection * std::min(m_maxSpeed, MAX_FLIGHT_SPEED);
    m_sheep.vx = speed.x;
    m_sheep.vy = speed.y;
}

void SheepDeath::onRevive()
{
    // Lets the next death stop the level again. The other values need no reset here: launch() sets
    // the bounce speed and playDeathSlomo() the peak.
    m_handedToEnd = false;
}
