/*
 * Checks how a run guides its player: the opening prompt, the swipe prompts, a tutorial that fails
 * or times out, and the pause that explains a seasonal item. A test starts a run through the
 * fixture, then lets time pass untouched with runFor and runUntil, or hands the touches to the
 * scripted player with playFor and playUntil. Results are read from the shown texts, the instance
 * pointers, which are null once their object is gone, and the shared GameUtils::slowMoFactor,
 * where 1 is normal speed.
 */
#include "display/gui/result/ResultMenu.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "objects/tutorials/CollectablesTutorial.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "support/RunFixture.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

using TutorialTest = RunFixture;

TEST_F(TutorialTest, EveryRunWaitsForItsFirstTapBetweenTheSpikes)
{
    presetExperiencedPlayer();
    openRun();
    // Ten seconds without a touch: the sheep must still be held above 150 afterwards.
    runFor(10);
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Tap!", "Danger", "Do not cross"}));
    EXPECT_GT(sheep().y, 150);

    tap(screenCenter());
    runFor(0.5f);
    EXPECT_EQ(GameUtils::slowMoFactor, 1);
    EXPECT_FALSE(showsText("Tap!") || showsText("Danger"));
}

TEST_F(TutorialTest, ADeathBeforeTheFirstTapIsNotPlayedInTheOpeningsSlowMotion)
{
    presetExperiencedPlayer();
    openRun();
    // The sheep is put below the screen before any tap. The result has to come within 3 seconds, a
    // limit that a fall in slow motion would overrun.
    sheep().setPos(sheep().x, -50);
    EXPECT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }, 3));
}

TEST_F(TutorialTest, ASwipePromptTakesOnlyTheRightSwipe)
{
    seed = 4; // A run whose prompt comes well after its warning.
    startRun();
    ASSERT_TRUE(playUntil([] { return RhytmTutorial::instance->stepType == "swipe_left"; }));
    runFor(0.3f);
    ASSERT_TRUE(showsText("to avoid obstacle"));
    ASSERT_GT(level().all<ObstacleWarning>().front()->getAge(), 0.15f)
        << "a swipe away from a warning younger than that is forgiven";
    // Taken before the wrong inputs: neither the tap nor the swipe to the right, from x 200 to
    // 500, may add to it.
    const int jumps = sheep().jumps;

    tap(screenCenter());
    swipe({200, 400}, {500, 400}, 3);
    EXPECT_EQ(sheep().jumps, jumps);
    swipe({500, 400}, {200, 400}, 3);
    EXPECT_TRUE(sheep().checkSwipe(SheepSwipeDirection::Left));
    EXPECT_EQ(GameUtils::slowMoFactor, 1);
}

TEST_F(TutorialTest, AFailedTutorialComesBackInTheNextRun)
{
    startRun();
    sheep().die(SheepDieReason::LeftScreen);
    ASSERT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }, 5));
    // The callback only asks for the restart; the step lets the old level go before openRun begins
    // the next one.
    level().restartCallback();
    step();
    openRun();
    EXPECT_NE(RhytmTutorial::instance, nullptr);
}

TEST_F(TutorialTest, AScriptWithoutSwipesStillGetsWarningsAndTimesOut)
{
    setConfig("TUTORIAL.slomoTutorial", R"([{"type": "tap", "text": "Tap!", "slomo": 80, "time": 600, "delay": 100}])");
    startRun();
    ASSERT_TRUE(playUntil([] { return level().has(GameObjectType::ObstacleWarning); }, 10));
    EXPECT_NE(level().all<ObstacleWarning>().front()->getSide(), SheepSwipeDirection::None);

    ASSERT_TRUE(playUntil([] { return !RhytmTutorial::instance; }, 30));
    EXPECT_TRUE(RhytmTutorial::hasFailedLastTutorial);
    EXPECT_FALSE(sheep().isDead());
}

TEST_F(TutorialTest, APromptDuringItsLastFadeDoesNotKeepATimedOutTutorialAlive)
{
    startRun();
    // A prompt is put up again after the hiding, so one is still on screen when the slow motion
    // ends. The tutorial must be gone half a second later all the same.
    RhytmTutorial::instance->hide();
    RhytmTutorial::instance->showByAlpha("tap", "Tap!", false);
    sheep().unslomo();
    EXPECT_TRUE(runUntil([] { return !RhytmTutorial::instance; }, 0.5f));
}

TEST_F(TutorialTest, TheFirstSeasonalItemStopsTheRunForAnExplanation)
{
    presetExperiencedPlayer();
    startRun();
    // An item at the sheep's own position is met without any steering.
    level().createObject<CollectableObject>(CollectableType::SeasonItem)->setPos(sheep().getPos());
    sheep().swipe(SheepSwipeDirection::Left, false);
    ASSERT_TRUE(playUntil([] { return CollectablesTutorial::instance != nullptr; }, 3));

    runFor(0.3f);
    tap(screenCenter());
    ASSERT_TRUE(CollectablesTutorial::instance->isWaiting()) << "a tap that was meant for the run";
    runFor(5);
    EXPECT_TRUE(showsText("Tap to continue!"));
    tap(screenCenter());
    EXPECT_TRUE(level().paused);

    // The accepted tap alone leaves the level paused; these five seconds must bring it back to
    // normal speed.
    playFor(5);
    EXPECT_EQ(CollectablesTutorial::instance, nullptr);
    EXPECT_FALSE(level().paused || sheep().isDead());
    EXPECT_EQ(GameUtils::slowMoFactor, 1);
}

} // namespace
