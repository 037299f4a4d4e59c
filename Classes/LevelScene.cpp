/*
 * Plays one run, from the constructor that makes the cast to the destructor that saves the
 * statistics. An update scales the step by the slow motion, then advances the clocks, the objects,
 * the spawners and the display. stopMovement starts the end animation, from which revive can bring
 * the run back; otherwise restartRequested makes the main loop call restart, which closes the run,
 * and then drop the level. Much of the state is static or belongs to the app and the managers, so
 * the constructor resets it. Taps and drags are ignored while paused.
 */
#include "LevelScene.h"

#include "AppScene.h"
#include "display/fx/Steady.h"
#include "display/gestures/GestureRecognizer.h"
#include "display/gui/MenuManager.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/core/Log.h"
#include "objects/EndAnimation.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/MovingCoin.h"
#include "objects/level/FingerReach.h"
#include "objects/level/RunReports.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "objects/rocks/SmallRock.h"
#include "objects/tutorials/AreaTutorial.h"
#include "objects/tutorials/CollectablesTutorial.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "objects/walls/WallObject.h"
#include "social/SocialManager.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int HUD_Z = 100000;
// Multiplied by the screen factor, so that the speed grows with the screen: a height of 960 gives
// 3700, and 1920 gives 7400.
constexpr float OBSTACLE_SPEED_AT_960 = 3700;
// A divisor, so time all but stops and yet every step stays finite: 0.02 becomes 0.0000002.
constexpr float FULL_STOP_FACTOR = 100000;
constexpr float END_FADE_PER_SECOND = 3;
/// How much faster than the clock a revive's bonus time runs out.
constexpr float BONUS_TIME_DRAIN = 2;
/// Videos are not fetched for a player who has only just begun.
constexpr int LAUNCHES_WITHOUT_VIDEO = 3;

} // namespace

void LevelScene::forgetPastRuns()
{
    collectablesAmount.fill(0);
    lastGameSkin = Season::Egypt;
    launchesDuringCurrentSession = 0;
    RhytmTutorial::hasFailedLastTutorial = false;
    SheepObject::lastSheepType = SheepIds::UsualSheep;
    SheepObject::lastAnimationSpeedRandom = 0;
    EndAnimation::tints.clear();
    EndAnimation::tintsMap.clear();
}

LevelScene::LevelScene() : GameScene("LevelScene", 0)
{
    MenuManager::instance->hide(std::vector<GameScene*>{MainMenu::instance});
    check(!instance);
    level = instance = this;

    resetSharedState();
    createCast();

    SocialManager::instance->updateBonuses();
    m_collectables.setNextCollectableTime();
    PotionsMenu::instance->onMenuShown();
    m_friendMarkers.gatherScores();
    countLaunch();
}

LevelScene::~LevelScene()
{
    log("destroy level");
    // The order matters: the result screen reads the level as the display goes, and the game-over
    // flag and the statistics need the sheep, so all of these come before the pointers are cleared
    // and the objects destroyed.
    removeHud();
    tryTrackGameOver();
    removeUsedPotions();
    app->resetMenuTime();
    m_stopped = true;
    saveStatistics();
    GameUtils::slowMoFactor = 1;
    if (check(instance == this))
        level = instance = nullptr;
    sheep = nullptr;
    destroyObjects();
}

void LevelScene::resetSharedState()
{
    // This run answers the wish, so it is spent here and the next reload does not start another
    // run by itself.
    UpgradeManager::instance->startRunAfterReload = false;
    app->tutorial.tutorialCounter = 1;
    ObstacleWarning::obstaclesSpawned = 0;
    collectablesAmount.fill(0);
    lastGameSkin = app->getSeason();
    OBSTACLE_SPEED = GameUtils::screenFactor * OBSTACLE_SPEED_AT_960;
    GameUtils::slowMoFactor = 1;
    GameUtils::seedDraws();
    ShakeManager::instance->clearAll();
}

void LevelScene::createCast()
{
    hud = GameHud::create();
    // Seeded once more after the display is made: a seeded game replays only with both seedings.
    GameUtils::seedDraws();
    sheep = createObject<SheepObject>(app->getCurrentSheepId());

    createObject<AreaTutorial>();
    if (app->tutorial.needTapTutorial && sheep->getId() == SheepIds::UsualSheep) {
        createObject<RhytmTutorial>();
        app->tutorial.needTapTutorial = false;
        app->tutorial.lowTapFailCount = 0;
    }

    createObject<WallObject>();
    hud->update(0);
    addChild(hud.get(), HUD_Z);

    // Drawn once, when the loop starts: a draw of 2 gives 18 + 3 * 2 = 24 rocks.
    for (int rocks = 18 + 3 * GameUtils::drawModulo(5); rocks > 0; --rocks)
        createObject<SmallRock>();
}

void LevelScene::countLaunch()
{
    SaveManager& saves = *SaveManager::instance;
    const int launches = saves.increment("launches");
    ++launchesDuringCurrentSession;
    saves.saveInt("videoAllowedByGameplay", 1);
    saves.flush();
    // The tutorial flags are not cleared here: the rhythm tutorial, made a moment ago, has already set its own.

    RunReports::sendStart();
    // Both counts must pass: with 4 launches saved, a video is fetched if this is the second run
    // of the session, but not if it is the first.
    if (launches > LAUNCHES_WITHOUT_VIDEO && launchesDuringCurrentSession > 1)
        SocialManager::instance->fetchVideo();
}

void LevelScene::update(float dt)
{
    if (m_stopped)
        return;
    if (paused) {
        // Its fade-out runs behind the countdown that it starts.
        if (CollectablesTutorial::instance)
            CollectablesTutorial::instance->update(dt);
        return;
    }

    lastRealStep = dt;
    // restart checks that this is not set, as it destroys objects that the update may be walking
    // through. That is why a restart is asked for by flag and carried out by AppScene after the
    // update.
    m_inUpdate = true;
    realTime += dt;
    const float step = dt / GameUtils::slowMoFactor;
    advanceClocks(step);

    GameScene::update(step);
    // A step of 0.1 takes 0.3 off, so the fade runs from 1 to 0 in a third of a second of slowed
    // time.
    if (EndAnimation::instance)
        endFade = std::clamp(endFade - END_FADE_PER_SECOND * step, 0.f, 1.f);
    m_obstacles.checkObstacleSpawn(step);
    hud->update(step);
    ShakeManager::instance->generateShift(step);
    m_inUpdate = false;

    m_collectables.update(step);
    framePickups = 0;
    updateCollectablesTutorialDelay(step);
}

void LevelScene::advanceClocks(float step)
{
    m_slomoTime += step;
    runTime += step;
    if (!has(GameObjectType::RhytmTutorial)) {
        gameplayTime += step;
        // revive sets this to the gameplay time, so after 40 seconds of play it starts at 40 and
        // is used up in 20.
        bonusTime = std::max(bonusTime - BONUS_TIME_DRAIN * step, 0.f);
    }
    m_friendMarkers.update(step);
    lastStep = step;
}

void LevelScene::updateCollectablesTutorialDelay(float step)
{
    // Zero or less means that no tutorial is waiting, so it is made once: with 0.03 left and steps
    // of 0.02, the second step reaches -0.01 and makes it.
    if (m_collectablesTutorialDelay <= 0)
        return;
    m_collectablesTutorialDelay -= step;
    if (m_collectablesTutorialDelay <= 0)
        createObject<CollectablesTutorial>();
}

// The shake moves only the drawing, so no position that a rule reads is disturbed.
void LevelScene::visit(Renderer& renderer, const DrawState& parent)
{
    GameScene::visit(renderer, shifted(parent, ShakeManager::instance->getShift()));
}

void LevelScene::stopMovement()
{
    if (EndAnimation::instance)
        return;
    sheep->unslomo();
    if (RhytmTutorial::instance)
        RhytmTutorial::instance->hide();
    createObject<EndAnimation>();
    tryTrackGameOver();
}

void LevelScene::revive()
{
    ++reviveCount;
    bonusTime = gameplayTime;
    MenuManager& menus = *MenuManager::instance;
    menus.hide();
    hud->onRevive();
    if (EndAnimation::instance)
        EndAnimation::instance->prepareToDestruction();
    endFade = 1;
    sheep->revive();
    m_obstacles.setNextObstacleTime(true);
    m_collectables.setNextCollectableTime();
    // A step of no length lets the objects and the display take in the changes without moving the
    // clocks, before the countdown begins.
    update(0);

    menus.show(menus.pauseMenu);
    menus.pauseMenu->startCount();
    reportEvent("Revive", "Level complete", "revive", reviveCount, {{"reviveCount", reviveCount}});
}

void LevelScene::restart()
{
    log("restart level 1");
    check(!m_inUpdate);
    destroyObjectsByType(GameObjectType::Particle);
    GameScene::update(0);
    // Tweens can hold this level, as the one from tweenSlomo does, and must not fire once it is
    // gone.
    tweener().killAllTweens();
    restartRequested = false;
    // Empty when no death has set a text. It is filled in before the display goes, since the
    // result screen reads the level at that moment.
    if (sheep->deathText.empty())
        sheep->deathText = DeathText::RESTART;
    tryTrackGameOver();
    m_stopped = true;
    removeHud();
    app->changeColors();
    reportEvent("Restart", "Restart or Close Level", "Level");
}

// The result screen goes with the HUD, and reads the level as it does.
void LevelScene::removeHud()
{
    GameUtils::destroySprite(hud);
}

void LevelScene::tryTrackGameOver()
{
    if (sheep)
        m_gameOverTracked = true;
}

void LevelScene::sendEndGameEvent() const
{
    RunReports::sendEnd(*this);
}

void LevelScene::checkDeathSwipeArrows()
{
    hasSwipeArrowsOnScreen = has(GameObjectType::ObstacleWarning);
}

void LevelScene::removeUsedPotions()
{
    // The first call sets the flag and does the work, and later ones return, so a run charges a
    // potion at most once.
    if (std::exchange(m_potionsConsumed, true))
        return;
    for (PotionIcon* potion : PotionsMenu::instance->getIcons()) {
        // A potion that is both active and used still costs one, and an amount of 0 stays 0.
        if ((potion->isActive() || potion->isUsedThisGame()) && potion->getAmount() > 0)
            potion->addAmount(-1);
    }
    PotionsMenu::instance->save();
}

void LevelScene::saveStatistics() const
{
    SaveManager& saves = *SaveManager::instance;
    if (sheep->isDead())
        saves.increment("dies");
    saves.increment("taps", tapCount);
    saves.increment("swipes", swipeCount);
    if (sheep->deathReason == SheepDieReason::ObstacleHit)
        saves.increment("obstacles");
    saves.increment("time", static_cast<int>(realTime));
    saves.flush();
}

void LevelScene::addExp(int amount)
{
    m_score += amount;
    // The score still grows after death, but the friend markers hear of it only while the sheep
    // lives.
    if (sheep && !sheep->isDead())
        m_friendMarkers.onExpAdded(m_score);
}

void LevelScene::finishCoinMovement()
{
    for (MovingCoin* coin : all<MovingCoin>())
        coin->fastEndMovement();
}

bool LevelScene::hasCollectedAnyCollectable() const
{
    return std::ranges::any_of(collectablesAmount, [](int amount) { return amount > 0; });
}

void LevelScene::countCollected(CollectableType type, int amount)
{
    collectablesAmount.at(collectableIndex(type)) += amount;
}

void LevelScene::tweenSlomo(SlomoTween change)
{
    // While locked, the whole request is dropped, and its onComplete with it.
    if (slomoLocked)
        return;
    m_slomoTime = 0;
    // Only one tween at a time may drive the factor, or two would overwrite each other's values.
    killSlomoTween();
    if (change.fullStop) {
        // The caller's callback is wrapped so that it runs once time has already stopped; it may
        // be empty.
        change.onComplete = [this, own = std::move(change.onComplete)] {
            fullStopSlomo();
            if (own)
                own();
        };
    }
    animate(this, change.duration, change.linear ? Ease::Linear : Ease::QuadInOut)
        .to(GameUtils::slowMoFactor, change.target)
        .after(std::max(change.delay, 0.f))
        .inRealTime(!change.slowed)
        .then(std::move(change.onComplete));
}

void LevelScene::killSlomoTween()
{
    if (!slomoLocked)
        tweener().killTweensOf(this);
}

void LevelScene::fullStopSlomo()
{
    GameUtils::slowMoFactor = FULL_STOP_FACTOR;
    if (EndAnimation::instance)
        log("real time: %f %d", m_slomoTime, EndAnimation::instance->getCurrentFrame());
    m_slomoTime = 0;
}

bool LevelScene::hasObstaclesOrCollectables() const
{
    return has(GameObjectType::ObstacleWarning) || has(GameObjectType::Obstacle) || has(GameObjectType::Collectable);
}

bool LevelScene::isOnTutorial()
{
    return RhytmTutorial::instance || AreaTutorial::instance;
}

void LevelScene::showCoinTutorial()
{
    TutorialState& tutorial = app->tutorial;
    const bool due = GameConfig::getInstance()->tutorial().needTutorial && tutorial.needCoinTutorial;
    if (!due || has(GameObjectType::ObstacleWarning) || sheep->isDead() || isOnTutorial())
        return;
    tutorial.needCoinTutorial = false;
    tutorial.lowCoinFailCount = 0;
}

void LevelScene::onTouchBegin(const Touch& touch)
{
    if (paused)
        return;
    // Brings the drag up to date first, so that the receivers below meet the finger's current
    // state.
    app->checkSpeedGesture();
    for (GameObject* receiver : getObjectsByType(GameObjectType::TapReceiver)) {
        // An earlier receiver's tap may have marked this one, which must then no longer react.
        if (!receiver->isMarkedForDestruction())
            receiver->onTap(touch.location.x, touch.location.y);
    }
}

void LevelScene::onSpeedGesture(const CollectData& data)
{
    if (!paused)
        FingerReach::offerDrag(*this, data);
}

void LevelScene::onTap(const TapGesture& tap)
{
    if (!paused)
        FingerReach::offerTap(*this, tap.location);
}

void LevelScene::onSwipe(const SwipeGesture& swipe)
{
    for (GameObject* receiver : getObjectsByType(GameObjectType::SwipeReceiver))
        receiver->onSwipe(swipe);
}

void LevelScene::onBackPress(Key key)
{
    const bool pauseShown = MenuManager::instance->pauseMenu->getIsActive();
    // Back opens the pause menu only in a live run; after restart there is no display left to open
    // it.
    if (key != Key::Back || paused || pauseShown || !hud || ResultMenu::instance || sheep->isDead())
        return;
    log("back onBackPress LevelScene showPauseMenu");
    hud->showPauseMenu();
}
