/*
 * Checks what appears in a run, when and in what order. The draw of a collectable's kind is tested
 * by itself with evenly spread chances, and the rest is watched in real runs played by the
 * scripted player. The configuration is narrowed first, so that the sequences can be foretold.
 */
#include "objects/collectables/CollectableObject.h"
#include "objects/level/CollectableDraw.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "support/RunFixture.h"

#include <map>

using enum CollectableType;

namespace {

/// How often each kind comes out of 120 evenly spread chances.
std::map<CollectableType, int> tally(const CollectablesConfig::Weights& runningSums, bool luck, bool itemsWanted)
{
    std::map<CollectableType, int> counts;
    // Takes the middle of each of 120 equal parts, from 0.004 to 0.996, so a chance never lands on
    // 0 or 1.
    for (int i = 0; i < 120; ++i)
        ++counts[drawCollectableType(runningSums, luck, itemsWanted, (static_cast<float>(i) + 0.5f) / 120)];
    return counts;
}

TEST(CollectableDrawTest, OnlyTheAcceptedKindsShareTheChanceByTheirWeights)
{
    using Counts = std::map<CollectableType, int>;
    // As single weights these are 0.1, 0.05, 0.1, 0.05, 0.5, 0.1 and 0.1. Without luck, the coin's
    // 0.05 and the item's 0.1 share 120 chances as 40 and 80. With luck, the accepted weights add
    // up to 0.3, so each 0.05 gets 20.
    const CollectablesConfig::Weights sums{0.1f, 0.15f, 0.25f, 0.3f, 0.8f, 0.9f, 1};
    EXPECT_EQ(tally(sums, false, true), (Counts{{Coin, 40}, {SeasonItem, 80}}));
    EXPECT_EQ(tally(sums, false, false), (Counts{{Coin, 120}}));
    EXPECT_EQ(tally(sums, true, true), (Counts{{ScorePotion, 20}, {ShieldPotion, 40}, {Coin, 20}, {SeasonItem, 40}}));
    EXPECT_EQ(tally({0, 0, 0, 0, 1, 1, 1}, true, true), (Counts{{Coin, 120}})) << "no accepted kind has any weight";
}

class SpawningTest : public RunFixture {
public:
    SpawningTest()
    {
        presetExperiencedPlayer();
        // The player leaves collectables alone, so that watchCollectables can see each one and
        // remove it itself.
        player.collects = false;
    }

    std::vector<CollectableType> watchCollectables(int count)
    {
        std::vector<CollectableType> kinds;
        // If nothing comes in time the list stays short, and the caller's comparison fails.
        while (std::ssize(kinds) < count && playUntil([] { return CollectableObject::instance != nullptr; }, 20)) {
            kinds.push_back(CollectableObject::instance->getType());
            CollectableObject::instance->prepareToDestruction();
            // Lets the removed collectable go, so that it is not counted again.
            playFor(0.1f);
        }
        return kinds;
    }

    /// Leaves seasonal items as the only kind that can be drawn, and keeps obstacles away.
    void offerOnlyItems()
    {
        setConfig("SHEEP.firstSwipeTime", R"({"min": 1000, "max": 1000})");
        setConfig("COLLECTABLES.probabilities", R"({"token": 1})");
    }
};

TEST_F(SpawningTest, TheFirstCollectableEverIsACoin)
{
    offerOnlyItems();
    startRun();
    // The coin comes although only the item has any weight; the second draw follows the
    // configuration.
    EXPECT_THAT(watchCollectables(2), testing::ElementsAre(Coin, SeasonItem));
}

TEST_F(SpawningTest, TheFirstLuckGivesAShieldAndTwoPrizesAreAllThatARunGets)
{
    offerOnlyItems();
    // One collectable has already been seen, so the rule about the first coin no longer applies.
    presetSaved("collectablesSpawnedCount", 1);
    presetSaved("potions", "1*1|0*0|0*0|");
    startRun();
    // The shield and the item use up the two prizes. After that no accepted kind has any weight,
    // so the draw falls back to a coin.
    EXPECT_THAT(watchCollectables(3), testing::ElementsAre(ShieldPotion, SeasonItem, Coin));
}

TEST_F(SpawningTest, WarningsComeInSeriesWithBreathersBetween)
{
    setConfig("SHEEP.amountOfSwipesDependingOnTime", R"([{"time": 0, "min": 2, "max": 2}])");
    startRun();
    std::string rhythm;
    for (int warnings = 0; warnings < 8; ++warnings) {
        const float clearSince = level().runTime;
        ASSERT_TRUE(playUntil([&] { return ObstacleWarning::obstaclesSpawned > warnings; }, 15));
        // A wait of more than 0.8 since the last warning went is written as a space, so each
        // unbroken group of x is one series.
        rhythm += level().runTime - clearSince > 0.8f ? " x" : "x";
        EXPECT_EQ(ObstacleWarning::currentCount, 1);
        ASSERT_TRUE(playUntil([] { return !level().has(GameObjectType::ObstacleWarning); }, 5));
        // The static count must match the obstacles that really are in the level.
        EXPECT_EQ(Obstacle::currentCount, std::ssize(level().all<Obstacle>()));
    }
    EXPECT_EQ(rhythm, " x xxx xxx x");
    EXPECT_EQ(level().getWarningsSpawned(), ObstacleWarning::obstaclesSpawned);

    // The counts are static and outlive the level, so they must be back at zero before another run
    // begins.
    shutDown();
    EXPECT_EQ(ObstacleWarning::currentCount, 0);
    EXPECT_EQ(Obstacle::currentCount, 0);
}

} // namespace
