// The character's life from frame to frame. SheepControl.cpp is what taps and swipes do to it, SheepFate.cpp its
// shield, death and revival, and SheepTypes.cpp the table of characters.

#include "objects/character/SheepObject.h"

#include "LevelScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/fx/PotionEffectContainer.h"
#include "display/fx/ShakeManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "engine/core/Log.h"
#include "objects/character/SheepSounds.h"
#include "objects/collectables/ExpText.h"
#include "objects/obstacles/ObstacleLight.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "objects/walls/WallObject.h"
#include "tween/Animate.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

// Negative is downwards, since y grows towards the top edge, where the character starts. The
// constructor scales it by screenFactor.
constexpr float DROP_SPEED = -4500;
/// How far past the top or the bottom edge the character may go and live.
constexpr float EDGE_TOLERANCE = 39.6f;
/// It counts as falling once it has dropped faster than this many units a frame for this many seconds.
constexpr float FALLING_SPEED = 3;
constexpr float FALLING_TIME = 0.1f;

constexpr float HIT_FLASH_BRIGHTNESS = 0.8f;
constexpr float HIT_FLASH_TIME = 0.12f;
constexpr float NO_SLOMO = -1;

// Compares with a tolerance, because a tweened factor can end a rounding error away from 1.
bool isNormalSpeed(float slowMoFactor)
{
    return std::abs(slowMoFactor - 1) <= 1e-5f;
}

} // namespace

// The members build on each other in declaration order: data is copied from the table, animation
// is made from that copy, and m_hurts needs both. Moving their declarations in the header would
// hand over members that are not built yet. An id outside the table throws from at().
SheepObject::SheepObject(SheepId id)
    : data(sheepTypes.at(id)),
      animation(createAnimation(&data)),
      m_level(*LevelScene::instance),
      m_hurts(data, *animation)
{
    check(!instance);
    lastSheepType = id;
    GameObject::sheep = instance = this;
    for (const auto type : {GameObjectType::Sheep, GameObjectType::Collectable, GameObjectType::TapReceiver})
        setObjectType(type);

    Node* node = m_level.addChild(Node::create(), ZOrder::SHEEP_POS);
    node->addChild(animation.get());
    init(node);
    // Set together with the position, so that the first update does not measure a movement from
    // the origin.
    m_lastPosition = {screenWidth / 2, screenHeight};
    setPos(m_lastPosition);
    vy = GameUtils::screenFactor * DROP_SPEED;
    jump(false);

    // Passing true records the chosen skins in this run's data. getFlySkins and getDamageSkins
    // start from that record, so it has to match what is on screen.
    setSkins(animation.get(), &data, true);
    m_potionEffects = PotionEffectContainer::create();
    m_potionEffects->reset(node);
}

SheepObject::~SheepObject()
{
    if (instance == this)
        GameObject::sheep = instance = nullptr;
}

void SheepObject::update(float dt)
{
    // Taken before anything moves in this update, so it holds the previous frame's travel. The
    // falling test, the flight after death and the slow motion near the bottom all read it.
    m_movement = getPos() - m_lastPosition;
    m_lastPosition = getPos();
    m_shieldGraceTime += dt;
    if (!MainMenu::instance->sheepCanJump())
        return;
    // Asks again on each update until the automatic first jump has been counted.
    if (jumps == 0)
        jump(false);
    m_sinceJump += dt;

    const float height = m_sprite->getPositionY();
    if (height < -EDGE_TOLERANCE || height > screenHeight + EDGE_TOLERANCE)
        die(SheepDieReason::LeftScreen);

    // The animation slows as the flight into the end animation proceeds: at progress 0.25 it plays
    // at 0.75 speed, at 1 it stands still.
    animation->setSpeed(1 - deathTweenProgress);
    if (m_death.isCarried())
        m_death.followFlight(dt, m_movement);
    else
        GameObject::update(dt);
    // One slower frame starts the count again. At 0.016 s a frame, a steady drop of 4 units a
    // frame counts as falling from the seventh frame, at 0.112 s.
    m_fallTime = m_movement.y < -FALLING_SPEED ? m_fallTime + dt : 0;

    // Has to come before the free-fall return, because the opening slow motion acts during that
    // very drop.
    updateTutorialSlomo();
    if (m_freeFall)
        return;

    if (isDead()) {
        m_death.handOverWhenSettled();
        m_death.bounceOffWalls();
    } else {
        // The curve goes first: it sets the height and leaves x alone during a swipe, then
        // followSwipe sets x and keeps that height.
        followJumpCurve(dt);
        followSwipe(dt);
    }
    // Cleared after followSwipe, so that a wall hit in this frame still sees what kind of swipe it
    // was.
    if (!swiping)
        purposefulSwipe = idleSwipe = false;
    m_hurts.setBrightness(animation->getBrightness());
    updatePotionsEffects(dt);
}

bool SheepObject::isFalling() const
{
    return m_fallTime > FALLING_TIME;
}

// Every run opens with the slow motion of the script's first row, which holds the drop until the first tap. The
// rhythm tutorial goes on through the other rows, and holds each tap back until its prompt is up.
void SheepObject::updateTutorialSlomo()
{
    RhytmTutorial* tutorial = RhytmTutorial::instance;
    const bool opening = jumps == 1;
    const SlomoConfigData* row = tutorial || opening ? currentTapRow() : nullptr;
    if (!row) {
        canAct = true;
        return;
    }

    // After the opening, a row falls due when the character is falling below its share of the
    // screen: with screenPos 0.4, under 40% of the height.
    const bool due = opening || (y < screenHeight * row->screenPos && isFalling());
    // Leaving here keeps canAct as it was, so a tap that is held back stays held. The ownSlomo
    // test keeps a running slow motion from being started anew each frame.
    if (!due || ownSlomo || isDead())
        return;
    slomo(row->time, row->slomo, row->delay);
    if (tutorial && !opening) {
        // The automatic jump is counted too, so jump 1 goes with the first row, and with five rows
        // the last prompt comes at jumps 5.
        const bool isLast = jumps == std::ssize(GameConfig::getInstance()->tutorial().slomoTutorial);
        tutorial->showByAlpha(row->type, row->text, isLast);
        canAct = true;
    }
}

void SheepObject::followJumpCurve(float dt)
{
    const float height = curve.advance(dt, screenHeight);
    if (!curve.isRising())
        m_risingFromRevive = false;
    setPos(swiping ? x : curve.driftX(), height);
}

// Runs linearly to the wall until moveTime, then eases back to the middle until returnTime. On a
// screen 640 wide, a left swipe from x 320 with a moveTime of 0.1 s is at 203 after 0.05 s and at
// 86 when it turns.
void SheepObject::followSwipe(float dt)
{
    if (!swiping)
        return;
    const float moveTime = curve.getSwipeMoveTime();
    const float returnTime = curve.getSwipeReturnTime();
    const float wallX = swipeSide == SheepSwipeDirection::Left ? WALL_X : screenWidth - WALL_X;
    const float middle = screenWidth / 2;
    m_swipeTime += dt;

    if (m_swipeTime >= returnTime) {
        swiping = purposefulSwipe = false;
        swipeSide = SheepSwipeDirection::None;
        // The curve takes x over again on the next frame, so its drift is centred where the swipe
        // ends.
        curve.startX = curve.targetX = middle;
        setPos(middle, y);
    } else if (m_swipeTime < moveTime) {
        setPos(ease(Ease::Linear, m_swipeTime, m_swipeStartX, wallX - m_swipeStartX, moveTime), y);
    } else {
        setPos(ease(Ease::ExpoOut, m_swipeTime - moveTime, wallX, middle - wallX, returnTime - moveTime), y);
        // exchange returns the old flag while setting it, so the hit comes on the first frame of
        // the way back and is not repeated on the next ones.
        if (!std::exchange(m_wallReached, true))
            hitWall();
    }
}

void SheepObject::hitWall()
{
    animation->playBrightness(HIT_FLASH_BRIGHTNESS, 0, HIT_FLASH_TIME, tween::Equation::In, tween::Transition::Linear,
                              true);
    addShake(x < screenWidth / 2 ? -1 : 1, 0);
    if (!m_collectSwipe && !idleSwipe)
        earnWallHitCoins();

    placeHitBlood(NO_OBSTACLE, false, false);
    playSideHit();
    setRandomAngularVelocity(swipeSide);
    if (!idleSwipe)
        m_hurts.placeRandomHurt(true, false);
    WallObject::instance->disableSmooth();
    playWallHitSound();
    // Puts out at most one light on the struck side; when hide() returns false, the search goes on
    // to the next one there.
    for (ObstacleLight* light : m_level.all<ObstacleLight>()) {
        if (light->getSide() == swipeSide && light->hide())
            break;
    }
}

// Pays whole coins and carries the fraction to the next hit. With a multiplier of 1.5, successive
// hits pay 1, 2, 1, 2.
void SheepObject::earnWallHitCoins()
{
    const bool boosted = PotionsMenu::instance->potionIsActive(PotionType::Score);
    m_coinCarry += boosted ? GameConfig::getInstance()->collectables().scorePotionMultiplier : 1;
    const int coins = static_cast<int>(m_coinCarry);
    m_coinCarry -= static_cast<float>(coins);
    m_level.createObject<ExpText>(coins, getPos(), false);
    LevelScene::countCollected(CollectableType::Coin, coins);
}

void SheepObject::playSideHit()
{
    animation->gotoAndPlay(data.getSideHitFrame());
}

void SheepObject::playWallHitSound()
{
    playOneOfThree("character_hit");
}

void SheepObject::addShake(float shakeX, float shakeY)
{
    ShakeManager::instance->addShake(std::make_unique<ExplosionShake>(shakeX, shakeY));
}

void SheepObject::updatePotionsEffects(float dt)
{
    m_potionEffects->update(dt);
}

void SheepObject::slomo(float duration, float factor, float delay)
{
    ownSlomo = true;
    m_level.tweenSlomo({.duration = duration, .target = factor, .delay = delay, .slowed = true, .linear = false});
}

void SheepObject::unslomo()
{
    ownSlomo = false;
    // The tween is stopped first, or its next step would overwrite the normal speed set below.
    m_level.killSlomoTween();
    GameUtils::slowMoFactor = 1;
    if (RhytmTutorial::instance)
        RhytmTutorial::instance->hideByAlpha();
}

// Blends from the deepest factor at minY to normal speed at maxY, both shares of the screen
// height. With 0.2, 0.6 and a deepest factor of 0.4, a character at 0.4 gets 0.7. If the two
// limits are equal, the early returns cover both sides and the division is not reached.
float SheepObject::getBottomSlomo() const
{
    float minY = 0, maxY = 0, deepest = 1;
    GameConfig::getInstance()->getJumpSlomo(m_level.runTime, minY, maxY, deepest);
    const float height = y / screenHeight;
    if (height < minY)
        return deepest;
    if (height >= maxY)
        return 1;
    return (deepest - 1) * (1 - (height - minY) / (maxY - minY)) + 1;
}

float SheepObject::getSlomoFactorDependingOnPos() const
{
    // Outside the tutorial, a slow motion that is already running takes precedence over this one.
    const bool slowedByOthers = !LevelScene::isOnTutorial() && !isNormalSpeed(GameUtils::slowMoFactor);
    if (isDead() || m_movement.y > 0 || slowedByOthers)
        return NO_SLOMO;
    const float factor = getBottomSlomo();
    // Normal speed is reported as none, so that callers have one value to test for.
    return isNormalSpeed(factor) ? NO_SLOMO : factor;
}
