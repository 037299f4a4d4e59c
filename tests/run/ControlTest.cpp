// What taps and swipes do, and what they earn.

#include "AppScene.h"
#include "display/fx/ShakeManager.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "support/RunFixture.h"
#include "utils/GameUtils.h"

using namespace engine;
using Side = SheepSwipeDirection;

namespace {

/// A run in which nothing appears unless the test puts it there.
class ControlTest : public RunFixture {
public:
    ControlTest()
    {
        presetExperiencedPlayer();
        // Puts the first warning so far off that none comes by itself during a test.
        setConfig("SHEEP.firstSwipeTime", R"({"min": 1000, "max": 1000})");
        // A factor of 1 leaves time as it is, so a jump is not slowed and its heights can be
        // calculated.
        setConfig("SHEEP.jumpSlomo", R"([{"time": 0, "minY": 0, "maxY": 0.1, "slomo": 1}])");
    }

    void startQuietRun()
    {
        startRun();
        AppScene::instance->tutorial.needTapTutorial = true; // Holds the collectables back.
        fallToMiddle();
    }

    // Brings the character to the same stretch of the screen before each action, so that swipes
    // start alike. A failed wait ends only this helper, and the calling test goes on with the
    // failure recorded.
    void fallToMiddle()
    {
        ASSERT_TRUE(runUntil([] { return sheep().isFalling() && sheep().y < 350; }, 3));
    }

    void swipeTo(Side side) { swipe(screenCenter(), screenCenter() + Vec2{side == Side::Left ? -200.f : 200.f, 0}, 3); }

    ObstacleWarning* warn(Side side)
    {
        auto* warning = level().createObject<ObstacleWarning>(side);
        step(2);
        return warning;
    }

    /// The score that one whole swipe adds.
    int earnBySwiping(Side side)
    {
        // The score is read again only when the character is falling in the middle once more, so
        // what is earned on the way to the wall and back is included.
        const int before = level().getScore();
        swipeTo(side);
        fallToMiddle();
        return level().getScore() - before;
    }
};

TEST_F(ControlTest, ATapJumpRisesThreeTenthsOfTheScreenInItsTime)
{
    startQuietRun();
    const float base = sheep().y;
    const int jumps = sheep().jumps;
    // No step comes between the two touches, so both fall in the same frame.
    for (const int finger : {0, 1})
        touchDown(screenCenter(), finger);
    EXPECT_EQ(sheep().jumps, jumps + 1) << "two taps in one frame make one jump";

    // 0.6375 x 0.6545 x sqrt(0.6) x 1.67 is 0.54 seconds.
    step(16);
    // At 60 frames a second, 16 frames are 0.267 of 0.54 seconds, or 0.494 of the way. A cubic
    // ease-out gives 1 - 0.506^3 = 0.8705, and 0.8705 x 288 is 250.7.
    EXPECT_NEAR(sheep().y - base, 250.7f, 0.5f);
    step(16);
    // After 32 frames, or 0.533 seconds, the jump is practically at its top: 0.3 x 960 = 288.
    EXPECT_NEAR(sheep().y - base, 288, 0.1f);
    step(30);
    EXPECT_NEAR(sheep().y - base, 288 - 242.8f, 1);
}

TEST_F(ControlTest, AStrokeSwipesOnceAndEarnsNothingWithoutDanger)
{
    startQuietRun();
    touchDown({500, 400});
    float nearestToWall = sheep().x;
    // The finger travels 400 in all without lifting, twice the length of swipeTo's stroke, and
    // must still count as one swipe.
    for (int frame = 1; frame <= 20; ++frame) {
        touchMove({500 - 20.f * static_cast<float>(frame), 400});
        step();
        // The character leaves the wall again before the loop ends, so its nearest point is kept,
        // not its last.
        nearestToWall = std::min(nearestToWall, sheep().x);
    }
    EXPECT_NEAR(nearestToWall, SheepObject::WALL_X, 8);
    EXPECT_EQ(level().swipeCount, 1);
    // With no warning on show the swipe counts as a random one, which earns nothing.
    EXPECT_EQ(level().randomSwipeCount, 1);
    EXPECT_EQ(level().getScore(), 0);
    EXPECT_EQ(sheep().getDamageFactor(), 0);
}

TEST_F(ControlTest, TheScorePotionCarriesHalfCoinsFromHitToHit)
{
    // The fields stand for luck, score and shield, each as the amount owned and whether it is
    // switched on. They are saved before the run starts, since the run begins with them.
    presetSaved("potions", "0*0|1*1|0*0|");
    startQuietRun();
    std::vector<int> earned;
    for (const Side side : {Side::Left, Side::Right, Side::Right, Side::Left}) {
        warn(side);
        earned.push_back(earnBySwiping(side));
    }
    // Each hit is worth 1.5. The first pays 1 and carries 0.5, the second pays 0.5 + 1.5 = 2, and
    // then it starts again.
    EXPECT_THAT(earned, testing::ElementsAre(1, 2, 1, 2));
    EXPECT_FALSE(sheep().isDead());
}

TEST_F(ControlTest, AWrongSwipeIsForgivenOnlyWhileTheWarningIsFresh)
{
    startQuietRun();
    const ObstacleWarning* warning = warn(Side::Left);
    // The first swipe to the wrong side earns nothing, but leaves the warning unreleased; the
    // second one below sets the obstacle moving.
    EXPECT_EQ(earnBySwiping(Side::Right), 0);
    ASSERT_FALSE(warning->isReleased());

    swipeTo(Side::Right);
    ASSERT_EQ(level().all<Obstacle>().size(), 1);
    EXPECT_TRUE(level().all<Obstacle>().front()->isMoving());
    // Gives the obstacle time to reach the character.
    runFor(0.5f);
    EXPECT_EQ(sheep().deathText, DeathText::OBSTACLE);
    EXPECT_EQ(level().getScore(), 1) << "it reached the wall alive, and was not an idle swipe";
}

TEST_F(ControlTest, AWarningWaitsForFewerTapsLaterInTheRun)
{
    startQuietRun();
    for (const auto& [jumps, tapsUntilRelease] : {std::pair{5, 4}, {40, 2}, {56, 1}}) {
        // Each tap adds to jumps as well, so the count is set afresh for every case.
        sheep().jumps = jumps;
        const ObstacleWarning* warning = warn(Side::Left);
        int taps = 0;
        // The limit of ten ends the loop if the warning is never released.
        for (; !warning->isReleased() && taps < 10; ++taps) {
            fallToMiddle();
            tap(screenCenter());
        }
        EXPECT_EQ(taps, tapsUntilRelease) << "after " << jumps << " jumps";
        EXPECT_EQ(earnBySwiping(Side::Left), 1) << "a released obstacle can still be dodged";
    }
}

TEST_F(ControlTest, CollectablesPayByKindAndOnlyToASwipe)
{
    presetSaved("potions", "0*0|1*1|0*0|");
    startQuietRun();
    const auto pickUp = [this](CollectableType type) {
        auto* prize = level().createObject<CollectableObject>(type);
        // Places the prize just below the falling character, on its own side, so that a swipe that
        // way meets it.
        prize->setPos(prize->x, sheep().y - 50);
        return earnBySwiping(prize->getSide());
    };

    setConfig("COLLECTABLES.tripleCoinProbability", "0");
    // The potion makes 4.5 of a coin worth 3, paid as 5; the triple one makes 13.5 of 9, paid as
    // 14.
    EXPECT_EQ(pickUp(CollectableType::Coin), 5);
    setConfig("COLLECTABLES.tripleCoinProbability", "1");
    EXPECT_EQ(pickUp(CollectableType::Coin), 14);
    EXPECT_EQ(pickUp(CollectableType::ShieldPotion), 0);
    EXPECT_EQ(PotionsMenu::instance->getIcon(PotionType::Shield)->getAmount(), 1);
    // The tally leaves the potion's bonus out: 3 + 9 = 12 coins, beside one shield potion.
    EXPECT_THAT(LevelScene::collectablesAmount, testing::ElementsAre(0, 0, 1, 12, 0, 0));

    player.collects = false;
    ASSERT_TRUE(playUntil([] { return !sheep().swiping; }, 5));
    // The item sits right on the character, which is not swiping, so touching it is not enough and
    // it counts as missed.
    level().createObject<CollectableObject>(CollectableType::SeasonItem)->setPos(sheep().getPos());
    ASSERT_TRUE(playUntil([] { return !CollectableObject::instance; }, 5));
    EXPECT_EQ(level().missedCollectables, 1);
}

TEST_F(ControlTest, SlowMotionDividesTheRunsStepTwice)
{
    startQuietRun();
    const float before = level().runTime;
    GameUtils::slowMoFactor = 10;
    runFor(1);
    // One second at factor 10 adds 1 / 10 / 10 = 0.01.
    EXPECT_NEAR(level().runTime - before, 0.01f, 1e-4f);
}

TEST_F(ControlTest, AFullStopComesBeforeTheCallersOwnEnd)
{
    startQuietRun();
    float factorAtEnd = 0;
    level().tweenSlomo(
        {.duration = 100, .target = 2, .fullStop = true, .onComplete = [&] { factorAtEnd = GameUtils::slowMoFactor; }});
    runFor(0.2f);
    // The callback sees the full stop's factor and not the target of 2, so the stop is in force
    // before the callback runs.
    EXPECT_EQ(factorAtEnd, 100000);
}

TEST_F(ControlTest, AShakeMovesThePictureButNeitherTheHudNorAnyPosition)
{
    // At this size a scene position can be used directly as a pixel column and row.
    windowSize = {640, 960};
    startQuietRun();
    // Nothing else may move between the two pictures, or the difference would not come from the
    // shake alone.
    level().paused = true;
    const Vec2 position = sheep().getScreenPos();
    const Image still = screenshot("run-still");
    ShakeManager::instance->addShake(std::make_unique<ExplosionShake>(1, 0));
    ShakeManager::instance->generateShift(0);
    const Image shaken = screenshot("run-shaken");

    EXPECT_EQ(sheep().getScreenPos(), position);
    const auto differingPixels = [&](Vec2 centre) {
        int count = 0;
        for (int dx = -15; dx <= 15; ++dx) {
            const int column = static_cast<int>(centre.x) + dx;
            // Image rows count from the top, while positions count from the bottom.
            const int row = windowSize.height - static_cast<int>(centre.y);
            count += still.at(column, row) != shaken.at(column, row);
        }
        return count;
    };
    EXPECT_GT(differingPixels(position), 0);
    EXPECT_EQ(differingPixels(NodeSearch::boundsOnScreen(*findFrame("Button pause0001.png")).center()), 0);
}

TEST_F(ControlTest, APassedBestScoreShowsItsMarkerOnce)
{
    presetSaved("best_score", 50);
    setConfig("BOTS.bot_info", "[]");
    startQuietRun();
    // Equalling the best score is not passing it, so the marker must wait for the 51st point.
    level().addExp(50);
    playFor(0.3f);
    EXPECT_FALSE(showsText("You"));
    level().addExp(1);
    playFor(0.15f);
    // Another point beyond the record must not bring a second marker.
    level().addExp(1);
    playFor(0.15f);
    EXPECT_EQ(NodeSearch::withText(level(), "You").size(), 1);
}

} // namespace
