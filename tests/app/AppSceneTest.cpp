/*
 * Steps a booted game frame by frame to check how AppScene handles its clocks, slow motion,
 * pauses, reloads and the background; a table test covers the tutorials on its own. The fixture
 * boots with an experienced player, startRun() swaps the menu for a level, and fallUntil() steps
 * on until the character reaches a wanted state. LevelScene::instance is null while a reload is
 * under way, so the tests look it up afresh instead of keeping it.
 */
#include "AppScene.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/wheel/SpinWheel.h"
#include "objects/character/SheepObject.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

namespace {

class AppSceneTest : public QuickGameFixture {
protected:
    void SetUp() override
    {
        presetExperiencedPlayer();
        boot();
    }

    static AppScene& app() { return *AppScene::instance; }
    static MenuManager& menus() { return *MenuManager::instance; }

    void startRun()
    {
        menus().hide();
        app().loadLevel();
        step();
    }
    /// Makes the run's first tap and no other, until the condition holds.
    bool fallUntil(const std::function<bool(const SheepObject&)>& condition)
    {
        ScriptedPlayer player(ScriptedPlayer::Style::Idle);
        return runUntil([&] {
            player.act();
            return condition(*LevelScene::instance->sheep);
        });
    }
    void finishReload()
    {
        // The start of the reload is awaited first. Without that, the wait for its end would
        // succeed at once if loading had not yet begun.
        ASSERT_TRUE(runUntil([] { return app().isLoading(); }, 1));
        EXPECT_EQ(LevelScene::instance, nullptr);
        ASSERT_TRUE(runUntil([] { return !app().isLoading(); }));
    }
};

TEST_F(AppSceneTest, ALongFrameIsCappedAndSlowedButCountsInFullAsTimeSpent)
{
    float milliseconds = 0;
    const engine::Lifetime owner;
    animate(owner, 1000, Ease::Linear).to(milliseconds, 1000.f).inRealTime();
    // One ordinary frame gets the tween going before the starting values are read, as the checks
    // compare differences.
    step();
    const float tweened = milliseconds;
    const float clock = app().getClock();
    const float spent = app().getTotalGameTime();
    GameUtils::slowMoFactor = 3;

    // The 0.1 s frame is capped at 1/30 s for the clock, and slow motion by 3 leaves 1/90 s for
    // lastStep. The tween runs in real time, so it skips the slow motion but not the cap: 1000 /
    // 30 = 33.33. The total game time takes the whole 0.1 s.
    stepBy(0.1f);

    EXPECT_NEAR(app().getClock() - clock, 1.0 / 30, 1e-5);
    EXPECT_NEAR(AppScene::lastStep, 1.0 / 90, 1e-6);
    EXPECT_NEAR(milliseconds - tweened, 33.33, 0.01);
    EXPECT_NEAR(app().getTotalGameTime() - spent, 0.1, 1e-5);
}

TEST_F(AppSceneTest, FallingLowSlowsOneFrameAtATime)
{
    startRun();
    // The factor has to exceed 2 so that the 1.5 set below is the smaller one. A frame divided by
    // 1.5 then proves that the set factor replaces the one from the position, and that the larger
    // of the two does not win.
    ASSERT_TRUE(fallUntil([](const SheepObject& sheep) { return sheep.getSlomoFactorDependingOnPos() > 2; }));
    // Read before the step, because the frame moves the character and with it the factor.
    const float factor = LevelScene::instance->sheep->getSlomoFactorDependingOnPos();

    step();
    EXPECT_FLOAT_EQ(AppScene::lastStep, FRAME / factor);
    EXPECT_EQ(GameUtils::slowMoFactor, 1);

    GameUtils::slowMoFactor = 1.5f;
    step();
    EXPECT_FLOAT_EQ(AppScene::lastStep, FRAME / 1.5f) << "another slow motion comes first";
    EXPECT_EQ(GameUtils::slowMoFactor, 1.5f);
}

TEST_F(AppSceneTest, AnAdvertisementFreezesTheRunButNotThePlayTime)
{
    startRun();
    const float runTime = LevelScene::instance->runTime;
    app().pause();
    runFor(12.8f);
    EXPECT_EQ(LevelScene::instance->runTime, runTime);

    app().unpause();
    step();
    EXPECT_GT(LevelScene::instance->runTime, runTime);
    app().saveGameplayTime();
    // The paused 12.8 s count as play time, and the saved whole number is cut off, not rounded up
    // to 13.
    EXPECT_EQ(SaveManager::instance->getInt("totalPlayTime"), 12);
}

TEST_F(AppSceneTest, LeavingARunReloadsAndGoesWhereTheFlagsSay)
{
    startRun();
    UpgradeManager::instance->startRunAfterReload = true;
    LevelScene::instance->restartCallback();
    finishReload();
    ASSERT_NE(LevelScene::instance, nullptr);
    EXPECT_FALSE(MainMenu::instance->getIsActive());

    // The flag is set again, yet leaving through the main menu must take precedence and start no
    // run.
    UpgradeManager::instance->startRunAfterReload = true;
    app().loadMainMenuFromResult();
    finishReload();
    EXPECT_EQ(LevelScene::instance, nullptr);
    EXPECT_EQ(menus().getCurrentMenu(), MainMenu::instance);

    startRun();
    UpgradeManager::instance->openWheelAfterReload = true;
    LevelScene::instance->restartCallback();
    finishReload();
    EXPECT_EQ(menus().getCurrentMenu(), SpinWheel::instance);
    EXPECT_EQ(diagnostics.countLogged("remove lading sprite"), 5) << "twice at the start, and once for each reload";
}

TEST_F(AppSceneTest, TheBackgroundStopsTheFramesAndPausesALiveRun)
{
    startRun();
    runFor(0.3f);
    enterBackground();
    EXPECT_TRUE(menus().pauseMenu->getIsActive());
    const float clock = app().getClock();
    step(5);
    EXPECT_EQ(app().getClock(), clock);

    enterForeground();
    // The pause screen has not been closed here; the application's clock has to move on
    // regardless.
    step();
    EXPECT_GT(app().getClock(), clock);
}

TEST_F(AppSceneTest, TheBackgroundOpensNoPauseScreenOnceTheCharacterIsDead)
{
    startRun();
    // std::function calls a member pointer on the object it is given, so isDead can serve as the
    // condition.
    ASSERT_TRUE(fallUntil(&SheepObject::isDead));
    enterBackground();
    EXPECT_FALSE(menus().pauseMenu->getIsActive());
}

TEST(TutorialStateTest, EarlyFailuresBringTutorialsBack)
{
    struct Case {
        int tapFails, swipeFails, coinFails;
        bool failedRhythm, enabled;
        std::array<bool, 3> tapSwipeCoin;
    };
    // The first two rows differ only in the failed rhythm, which brings the tap tutorial back.
    // Swipes return at 2 failures and not at 1, coins at 10 and not at 9. In the fourth row the
    // tap tutorial returns without a failed rhythm, with both taps and swipes at 2. The last row
    // has high counts throughout, but tutorials are switched off.
    const Case cases[] = {{2, 1, 9, false, true, {false, false, false}},
                          {2, 1, 9, true, true, {true, false, false}},
                          {1, 2, 10, false, true, {false, true, true}},
                          {2, 2, 0, false, true, {true, true, false}},
                          {2, 2, 10, true, false, {false, false, false}}};
    for (const Case& each : cases) {
        TutorialState state{false, false, false, each.tapFails, each.swipeFails, each.coinFails};
        state.prepareRun(each.enabled, each.failedRhythm);
        // The extra parentheses keep the macro from splitting its argument at the commas within
        // the braces.
        EXPECT_EQ((std::array{state.needTapTutorial, state.needSwipeTutorial, state.needCoinTutorial}),
                  each.tapSwipeCoin)
            << "case " << &each - cases;
    }
}

} // namespace
