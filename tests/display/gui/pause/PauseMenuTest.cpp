/*
 * Pauses a run with the back key or directly, and measures the way back: a countdown in real time,
 * then a slow motion that fades to normal speed.
 */
#include "display/gui/pause/PauseMenu.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "objects/character/SheepObject.h"
#include "support/ScreenFixture.h"
#include "utils/GameUtils.h"

namespace {

class PauseMenuTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        startRun();
        runFor(0.2f);
    }

    static PauseMenu& pause() { return *MenuManager::instance->pauseMenu; }

    /// Seconds until the run goes on.
    float countDown()
    {
        int frames = 0;
        // The limit of 600 frames ends the loop if the run never resumes, so that a failure does
        // not hang the test.
        for (; LevelScene::instance->paused && frames < 600; ++frames)
            step();
        return static_cast<float>(frames) * FRAME;
    }
};

TEST_F(PauseMenuTest, FreezesTheRunAndHandsItBackThroughACountdownAndSlowMotion)
{
    pressBack();
    const float height = SheepObject::instance->y;
    // A second press right after the first comes too early and must not close the pause screen.
    pressBack();
    runFor(1);
    EXPECT_TRUE(showsText("Pause"));

    pressBack();
    for (const char* digit : {"3", "2"}) {
        runFor(0.4f);
        EXPECT_TRUE(showsText(digit));
        runFor(0.4f);
    }
    // Each digit lasts 0.8 seconds and two have passed, so 0.8 of 2.4 are left. Neither call may
    // restart the run or the count.
    pause().restartCallback();
    pause().resumeCallback();
    EXPECT_EQ(SheepObject::instance->y, height);
    EXPECT_NEAR(countDown(), 0.8f, 0.05f);
    EXPECT_FALSE(LevelScene::instance->restartRequested);

    EXPECT_GT(GameUtils::slowMoFactor, 18);
    runFor(1);
    EXPECT_EQ(GameUtils::slowMoFactor, 1);
}

TEST_F(PauseMenuTest, ABareCountdownKeepsRealTimeAndLeavesASlowMotionAlone)
{
    // A slow motion already under way must neither stretch the countdown nor be replaced after it.
    GameUtils::slowMoFactor = 6;
    MenuManager::instance->show(&pause());
    pause().startCount();
    EXPECT_TRUE(showsText("3"));
    EXPECT_FALSE(showsText("Pause"));
    EXPECT_NEAR(countDown(), 2.4f, 0.05f);
    EXPECT_EQ(GameUtils::slowMoFactor, 6);
}

} // namespace
