#pragma once

#include "engine/scene/Layer.h"
#include "upgrade/TutorialState.h"
#include "utils/Season.h"
#include "utils/SheepId.h"

#include <memory>

namespace platform {
struct Services;
}
namespace tween {
class Tweener;
}
class AnimationManager;
class FingerTrail;
class FontManager;
class InitialLoadingMenu;
class LevelScene;
class MenuManager;
class PrizeManager;
class SaveManager;
class ShakeManager;
class SocialManager;
class SoundManager;
class SpeedGestureRecognizer;
class TextureLoader;
class TipsManager;
class UpgradeManager;
struct SwipeGesture;
struct TapGesture;

/// The one scene that the engine ever runs. It owns the managers, and its update is the game's main loop: the level,
/// the screens and the tweens are all driven from here, in a fixed order and with one capped step.
/// AppScene.cpp is the loop and the input; AppSceneStages.cpp is start-up, the atlas loads and the start of a run.
class AppScene : public engine::Scene {
public:
    static inline AppScene* instance = nullptr;
    static inline AnimationManager* animationManager = nullptr;
    /// The latest frame's step in seconds, capped and slowed.
    static inline float lastStep = 0.f;

    [[nodiscard]] static AppScene* create(const platform::Services& services)
    {
        return engine::make<AppScene>(services);
    }

    explicit AppScene(const platform::Services& services);
    ~AppScene() override;

    void update(float dt) override;
    /// Freezes the game and its sound while an advertisement is on the screen.
    void pause();
    void unpause();
    [[nodiscard]] bool isPaused() const { return m_paused; }

    /// Whether the second stage of start-up has run, so that the animations and the screens exist.
    [[nodiscard]] bool isGameReady() const { return m_gameReady; }
    /// Whether atlases are being loaded, or are about to be. Nothing else runs meanwhile.
    [[nodiscard]] bool isLoading() const { return m_colorChangePending || m_loader; }

    // Runs
    void loadLevel();
    void loadMainMenuFromResult();
    [[nodiscard]] LevelScene* getLevel() const { return m_level.get(); }
    /// Asks for the atlases to be loaded again as soon as the level is gone.
    void changeColors() { m_colorChangePending = true; }
    [[nodiscard]] int getRunsStarted() const { return m_runsStarted; }
    [[nodiscard]] bool hasRunStarted() const { return m_runsStarted > 0; }

    TutorialState tutorial;
    void saveTutorial() const { tutorial.save(); }
    void loadTutorial() { tutorial.load(); }

    [[nodiscard]] Season getSeason() const { return m_season; }
    void setSeason(Season season) { m_season = season; }
    [[nodiscard]] SheepId getCurrentSheepId() const { return m_currentSheepId; }
    /// Also saves and flushes.
    void setCurrentSheepId(SheepId id);

    /// Whether this is one of the launches at which the main menu mentions the violence setting.
    [[nodiscard]] bool needsViolenceTip() const { return m_needsViolenceTip; }
    void clearViolenceTip() { m_needsViolenceTip = false; }
    void updateViolenceTipTimer();

    // Time, in seconds
    /// The game clock: the sum of the capped steps. It ignores slow motion and stands still while paused or loading.
    [[nodiscard]] float getClock() const { return static_cast<float>(m_clock); }
    [[nodiscard]] float getTotalGameTime() const { return static_cast<float>(m_totalGameTime); }
    [[nodiscard]] float getTotalPlayTime() const { return static_cast<float>(m_totalPlayTime); }
    /// Since the last run ended.
    [[nodiscard]] float getMenuTime() const { return static_cast<float>(m_menuTime); }
    void resetMenuTime() { m_menuTime = 0.0; }
    [[nodiscard]] int getAverageFps() const;
    /// Does not flush.
    void saveGameplayTime() const;

    /// Hands the state of the dragging finger to the level and to every screen that is up.
    void checkSpeedGesture();
    /// Hands a finished stroke to the level.
    void onSwipe(const SwipeGesture& swipe);

private:
    void createManagers(const platform::Services& services);
    void initTextures();
    void onTexturesLoaded();
    void setLoadingSprite();
    void removeLoadingSprite();
    void initGame();
    void createTouchInput();
    void showScreenAfterReload();

    void countTime(float dt);
    void updateLoading(float dt);
    void updateGame(float dt);
    void updateLevel(float dt);
    void removeLevel();

    bool onTouchBegan(const engine::Touch& touch);
    void onTap(const TapGesture& tap);

    // In the order in which they are made. Each may use those before it for as long as it lives.
    std::unique_ptr<FontManager> m_fonts;
    std::unique_ptr<SaveManager> m_saves;
    std::unique_ptr<SoundManager> m_sound;
    std::unique_ptr<UpgradeManager> m_wallets;
    std::unique_ptr<SocialManager> m_social;
    std::unique_ptr<PrizeManager> m_prizes;
    std::unique_ptr<AnimationManager> m_animations;
    std::unique_ptr<tween::Tweener> m_tweener;
    std::unique_ptr<MenuManager> m_menus;
    std::unique_ptr<TipsManager> m_tips;
    std::unique_ptr<ShakeManager> m_shake;

    engine::Ref<TextureLoader> m_loader;
    engine::Ref<InitialLoadingMenu> m_splash;
    engine::Ref<LevelScene> m_level;
    FingerTrail* m_fingerTrail = nullptr;
    SpeedGestureRecognizer* m_speedRecognizer = nullptr;

    Season m_season = Season::Forest;
    SheepId m_currentSheepId = 0;
    int m_runsStarted = 0;
    bool m_gameReady = false;
    bool m_paused = false;
    bool m_colorChangePending = false;
    bool m_needsViolenceTip = false;

    // Doubles, because a float stops counting frames after a few days of play.
    double m_clock = 0.0;
    double m_totalGameTime = 0.0;
    double m_totalPlayTime = 0.0;
    double m_menuTime = 0.0;
    double m_frameRateSum = 0.0;
    long long m_frameCount = 0;
};
