#pragma once

#include "display/gui/GameScene.h"
#include "objects/GameObject.h"
#include "objects/collectables/CollectableType.h"
#include "objects/level/CollectableSpawner.h"
#include "objects/level/FriendMarkers.h"
#include "objects/level/ObstacleSpawner.h"
#include "utils/Season.h"

#include <array>
#include <functional>
#include <vector>

class GameHud;
class SheepObject;
struct SwipeGesture;
struct TapGesture;

/// A change of the global slow-motion factor over time.
struct SlomoTween {
    float duration = 0; ///< Milliseconds.
    float target = 1;
    float delay = 0;       ///< Milliseconds.
    bool slowed = false;   ///< The change is itself subject to the slow motion.
    bool fullStop = false; ///< The run freezes when the change ends.
    bool linear = true;    ///< Otherwise quadratic.
    /// Runs after the full stop, when there is one.
    std::function<void()> onComplete;
};

/// One run, from the drop until the player leaves the result screen. It owns the run's objects, keeps the clocks
/// from which the difficulty follows, counts the score and routes the player's touches. The root scene makes it,
/// steps it, and removes it once it has asked for a restart.
class LevelScene : public GameScene {
public:
    static inline LevelScene* instance = nullptr;

    /// What the current or the last run picked up, by CollectableType. Coins include those of wall hits.
    static inline std::array<int, COLLECTABLE_TYPE_COUNT> collectablesAmount{};
    static inline Season lastGameSkin = Season::Egypt;
    static inline int launchesDuringCurrentSession = 0;

    static constexpr float JUMP_TIME_FACTOR = 0.6375f;
    // How fast things rush up the shaft, in units a second.
    static inline float OBSTACLE_SPEED = 4000; ///< Fitted to the screen's height by each run.
    static constexpr float WALL_SPEED = 1700;
    static constexpr float BACK_SPEED = 1200;
    static constexpr float FAST_EFFECT_SPEED = 25000;

    /// Clears what runs leave behind for the menus and for later runs. For the start of the application.
    static void forgetPastRuns();

    [[nodiscard]] static LevelScene* create() { return engine::make<LevelScene>(); }
    LevelScene();
    ~LevelScene() override;

    /// The step comes divided by the slow-motion factor, and is divided by it once more for the run's objects.
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

    // The course of a run.

    /// Starts the end animation, once.
    void stopMovement();
    void revive();
    /// Asks the root scene to end this run in its next frame.
    void restartCallback() { restartRequested = true; }
    /// Winds the run down before its removal. Only for the root scene.
    void restart();
    void tryTrackGameOver();
    void sendEndGameEvent() const;
    void checkDeathSwipeArrows();
    void removeUsedPotions();

    // Score.

    [[nodiscard]] int getScore() const { return m_score; }
    void addExp(int amount);
    void finishCoinMovement();
    [[nodiscard]] bool hasCollectedAnyCollectable() const;
    static void countCollected(CollectableType type, int amount);

    // Time.

    /// Where the run stands in the difficulty tables. A revive sets it back by half, and it then catches up.
    [[nodiscard]] float getDifficultyTime() const { return gameplayTime - 0.5f * bonusTime; }
    /// Replaces the running change of the slow motion. Nothing happens while that is locked.
    void tweenSlomo(SlomoTween change);
    void killSlomoTween();
    void fullStopSlomo();

    // Spawning and tutorials.

    void setNextObstacleTime(bool first) { m_obstacles.setNextObstacleTime(first); }
    [[nodiscard]] int getWarningsSpawned() const { return m_obstacles.getWarningsSpawned(); }
    [[nodiscard]] bool canSpawnCollectable(bool force) const { return m_collectables.canSpawnCollectable(force); }
    [[nodiscard]] bool hasObstaclesOrCollectables() const;
    [[nodiscard]] static bool isOnTutorial();
    void showCoinTutorial();
    void prepareToShowCollectablesTutorial(float delay) { m_collectablesTutorialDelay = delay; }

    // Input. None of it reaches a paused run.

    void onTouchBegin(const engine::Touch& touch);
    void onSpeedGesture(const CollectData& data) override;
    void onTap(const TapGesture& tap);
    void onSwipe(const SwipeGesture& swipe);
    void onBackPress(engine::Key key) override;

    // The run's objects.

    [[nodiscard]] bool has(GameObjectType type) const { return countObjects(type) > 0; }
    /// The objects of a class that names its kind in TYPE, oldest first. A copy, so more may be added meanwhile.
    template <typename T>
    [[nodiscard]] std::vector<T*> all() const
    {
        std::vector<T*> objects;
        for (GameObject* object : getObjectsByType(T::TYPE))
            objects.push_back(static_cast<T*>(object));
        return objects;
    }

    SheepObject* sheep = nullptr;
    engine::Ref<GameHud> hud; ///< Gone after restart().

    // Clocks, in seconds. All but the real ones run slower in slow motion.
    float realTime = 0;
    float runTime = 0;
    float gameplayTime = 0; ///< Stands still during the rhythm tutorial.
    float bonusTime = 0;    ///< The difficulty still forgiven after a revive.
    float lastStep = 0;
    float lastRealStep = 0;
    /// 1 in play; falls to 0 during the end animation, which stops the shaft and fades the obstacles.
    float endFade = 1;

    int tapCount = 0;
    int swipeCount = 0;
    int randomSwipeCount = 0; ///< Swipes that had nothing to dodge.
    int reviveCount = 0;
    int paidScore = 0;     ///< What result screens before a revive have already paid into the wallet.
    int coinTextTotal = 0; ///< What the HUD's counter shows.
    int missedCollectables = 0;
    int framePickups = 0;

    // For the closing report.
    bool hasSwipeArrowsOnScreen = false;
    bool hasTapTutorial = false;
    bool hasSwipeTutorial = false;
    bool hasCoinTutorial = false;
    bool hasCollectedTutorialCoin = false;

    bool paused = false;
    bool restartRequested = false;
    bool slomoLocked = false; ///< The slow motion of a death on an obstacle must run to its end.

private:
    void resetSharedState();
    void createCast();
    void countLaunch();
    void advanceClocks(float step);
    void updateCollectablesTutorialDelay(float step);
    void removeHud();
    void saveStatistics() const;

    ObstacleSpawner m_obstacles{*this};
    CollectableSpawner m_collectables{*this};
    FriendMarkers m_friendMarkers{*this};

    int m_score = 0;
    float m_slomoTime = 0;
    float m_collectablesTutorialDelay = -1;
    bool m_stopped = false;
    bool m_inUpdate = false;
    bool m_gameOverTracked = false;
    bool m_potionsConsumed = false;
};
