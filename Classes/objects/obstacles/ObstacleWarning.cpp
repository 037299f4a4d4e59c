/*
 * Leads from a warning arrow to the obstacle it announces. The arrow starts hidden; spawnLight
 * shows it and lights the wall, and from then on update watches the character's jumps until
 * spawnObstacle is due. A safe mark reaches the obstacle whether it is set before or after the
 * release. While it waits, the warning may also give the tutorial's prompt, which slows the
 * character and changes tutorial state shared by the whole app.
 */
#include "objects/obstacles/ObstacleWarning.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleLight.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "objects/walls/WallObject.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr float SCALE = 1.1f;
constexpr float EDGE_DISTANCE = 150 * SCALE;
// It rises between these fractions of the screen's height.
constexpr float START_HEIGHT = 0.25f;
constexpr float RISE_HEIGHT = 0.3f;
constexpr float RISE_TIME = 1;

/// The tutorial asks for a swipe while the character falls through this part of the screen.
constexpr MinMaxData PROMPT_HEIGHTS{0.35f, 0.6f};

/// The further the run has come, the fewer taps a warning waits for.
int jumpsToWaitAfter(int jumps)
{
    const auto& taps = GameConfig::getInstance()->sheep().additionalTapsToSpawnObstacle;
    // Each key is the first jump count its row no longer covers. With keys 10 and 30, 9 jumps use
    // the first row, 10 use the second, and 30 or more wait for no extra taps.
    const auto row = taps.upper_bound(jumps);
    return row == taps.end() ? 0 : row->second;
}

void reportTutorialComplete()
{
    constexpr const char* KEY = "tutorialCompleteSaveKey";
    // The saved mark keeps the event to one per save, however often the tutorial is played.
    if (SaveManager::instance->getInt(KEY) != 0)
        return;
    SaveManager::instance->saveInt(KEY, 1);
    SaveManager::instance->flush();
    reportEvent("Tutorial Complete", "Tutorial Complete", "Player completes rhythm tutorial");
}

} // namespace

// m_jumpsToWait is worked out from m_jumpBase, so m_jumpBase must stay declared before it.
ObstacleWarning::ObstacleWarning(SheepSwipeDirection side)
    : m_side(side), m_jumpBase(sheep->jumps - 1), m_jumpsToWait(jumpsToWaitAfter(m_jumpBase))
{
    ++obstaclesSpawned;
    ++currentCount;
    setObjectType(TYPE);

    const bool left = side == SheepSwipeDirection::Left;
    AnimatedNode* arrow = AnimatedNode::create("warning new", 0.04f);
    arrow->setSlowable(false, true);
    arrow->addAction(arrow->getLastFrame(), ActionType::GotoAndPlay, 0);
    arrow->setScale(left ? SCALE : -SCALE, SCALE);
    arrow->setVisible(false);
    init(LevelScene::instance->addChild(arrow, ZOrder::WARNING_POS));
    setPos(left ? EDGE_DISTANCE : screenWidth - EDGE_DISTANCE, START_HEIGHT * screenHeight);
    WallObject::instance->enableSmooth(side);
}

void ObstacleWarning::update(float dt)
{
    GameObject::update(dt);
    m_age += dt;
    // Climbs from 0.25 to 0.55 of the screen's height in one second; capping the age keeps it
    // there afterwards.
    setPos(x, screenHeight * ease(Ease::QuartOut, std::min(m_age, RISE_TIME), START_HEIGHT, RISE_HEIGHT, RISE_TIME));
    if (m_released)
        return;

    // The delay is so short that an ordinary first frame uses it up. The return puts off the jump
    // test until spawnLight has taken a fresh base.
    if (m_lightDelay > 0) {
        m_lightDelay -= dt;
        if (m_lightDelay <= 0)
            spawnLight();
        return;
    }

    if (sheep->isDead())
        prepareToDestruction();
    // With a base of 20 and 2 jumps to wait, the count must go from 21 to 24. Even a wait of 0
    // takes one more jump.
    if (sheep->jumps - 1 > m_jumpBase + m_jumpsToWait || (m_safe && sheep->swiping))
        spawnObstacle();
    else
        checkTutorial();
}

void ObstacleWarning::spawnLight()
{
    LevelScene::instance->createObject<ObstacleLight>(m_side);
    m_sprite->setVisible(true);
    // Jumps made before the arrow showed are not counted; the number to wait for stays as it was
    // drawn at creation.
    m_jumpBase = sheep->jumps - 1;
}

void ObstacleWarning::spawnObstacle()
{
    // Both update and outside callers may ask for the release, so the flag lets only the first one
    // through.
    if (std::exchange(m_released, true))
        return;
    m_obstacle = LevelScene::instance->createObject<Obstacle>(m_side, this);
    m_obstacle->addDestroyCallee(this, true);
    if (m_safe)
        m_obstacle->makeSafe();
}

void ObstacleWarning::makeSafe()
{
    m_safe = true;
    if (m_obstacle)
        m_obstacle->makeSafe();
}

void ObstacleWarning::onObjectDestroy(GameObject* object)
{
    // Keeps makeSafe from reaching an obstacle that has been destroyed.
    if (object == m_obstacle)
        m_obstacle = nullptr;
    GameObject::onObjectDestroy(object);
}

void ObstacleWarning::checkTutorial()
{
    const float height = sheep->y / screenHeight;
    const bool inPlace = height > PROMPT_HEIGHTS.min && height < PROMPT_HEIGHTS.max && sheep->isFalling();
    if (!RhytmTutorial::instance || m_tutorialHandled || !inPlace || sheep->ownSlomo || sheep->isDead())
        return;
    const auto& rows = GameConfig::getInstance()->tutorial().swipeRows;
    // The first warning reads row 0. The counter is shared, so the row follows the newest warning,
    // and once the rows run out there are no more prompts.
    const int index = obstaclesSpawned - 1;
    if (!engine::check(index >= 0) || index >= std::ssize(rows))
        return;

    const SlomoConfigData& row = rows[index];
    const bool isLast = index == std::ssize(rows) - 1;
    // Completion is reported as the last prompt appears, before the player has answered it.
    if (isLast)
        reportTutorialComplete();
    sheep->slomo(row.time, row.slomo, row.delay);
    RhytmTutorial::instance->showByAlpha(row.type, row.text, isLast);
    sheep->canAct = true;
    m_tutorialHandled = true;
    LevelScene::instance->hasSwipeTutorial = true;

    TutorialState& tutorial = AppScene::instance->tutorial;
    --tutorial.tutorialCounter;
    tutorial.lowSwipeFailCount = 0;
    tutorial.needSwipeTutorial = false;
}
