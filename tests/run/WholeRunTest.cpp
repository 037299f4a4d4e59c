// Runs from the main menu to the result screen, played by touch alone.

#include "display/TintSprite.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "objects/EndAnimation.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "support/RunFixture.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

using Style = ScriptedPlayer::Style;

namespace {

using WholeRunTest = RunFixture;

TEST_F(WholeRunTest, ANewPlayerFinishesTheTutorialAndLastsAMinute)
{
    startRun();
    ASSERT_NE(RhytmTutorial::instance, nullptr);
    ASSERT_TRUE(playUntil([] { return !RhytmTutorial::instance; }));
    EXPECT_FALSE(RhytmTutorial::hasFailedLastTutorial);
    EXPECT_EQ(host.analytics.count("Tutorial Complete"), 1);
    EXPECT_LT(level().gameplayTime, 0.1f) << "the tutorial is no part of the difficulty's time";

    // Ends at a minute of play or at a death, whichever comes first. The empty deathText below
    // tells the two apart and names the cause if the test fails.
    ASSERT_TRUE(playUntil([] { return level().gameplayTime > 60 || sheep().isDead(); }, 90));
    EXPECT_EQ(sheep().deathText, "");
    EXPECT_GT(level().getScore(), 25);
    EXPECT_TRUE(showsText(std::to_string(level().getScore())));
    EXPECT_GT(sheep().getDamageFactor(), 0);

    // Without further taps the sheep drops out of the run, which brings the event that is read
    // next.
    playToResult(Style::Idle);
    EXPECT_EQ(host.analytics.latest("Level Complete")["hasTapTutorial"], "1") << "the tutorial was part of the run";
}

TEST_F(WholeRunTest, TheSameSeedGivesTheSameRun)
{
    // Both calls must begin alike, so each presets the player again, replaces the scripted player,
    // whose state would carry over, and leaves an empty data folder behind.
    const auto play = [this] {
        presetExperiencedPlayer();
        player = ScriptedPlayer();
        startRun();
        playFor(8);
        // Taken before the shutdown, since the sheep and the level do not outlive the game.
        const auto outcome = std::tuple(sheep().x, sheep().y, level().getScore());
        shutDown();
        // Comes after the shutdown, so that whatever the game still saves while closing is removed
        // too.
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directory(dataFolder());
        return outcome;
    };
    // The positions are compared exactly, without a tolerance, so the smallest drift between the
    // runs fails the test.
    EXPECT_EQ(play(), play());
}

TEST_F(WholeRunTest, LeavingARunSpendsItsPotionsAndSavesItsFigures)
{
    presetExperiencedPlayer();
    // Each entry is an amount and a mark for its use in the next run. The second, 2*1, is marked
    // and ends as 1*0: one potion spent and the mark cleared. The unmarked first entry keeps its
    // 2.
    presetSaved("potions", "2*0|2*1|0*0|");
    boot();
    EXPECT_THAT(LevelScene::collectablesAmount, testing::Each(0));
    startRun();
    playToResult(Style::WrongWay);
    // Copied now, because the restart below destroys the level that counts them.
    const int taps = level().tapCount;
    const int swipes = level().swipeCount;
    EXPECT_EQ(host.analytics.latest("Level Complete")["deathReason"], DeathText::OBSTACLE);
    EXPECT_EQ(host.analytics.latest("Level Complete")["hasTapTutorial"], "0");

    level().restartCallback();
    step();
    ASSERT_EQ(LevelScene::instance, nullptr);
    const SaveManager& saves = *SaveManager::instance;
    EXPECT_EQ(saves.getString("potions"), "2*0|1*0|0*0|");
    EXPECT_EQ(saves.getInt("launches"), 4);
    EXPECT_EQ(saves.getInt("taps"), taps);
    EXPECT_EQ(saves.getInt("swipes"), swipes);
    // One death at an obstacle counts under both keys.
    for (const char* key : {"dies", "obstacles"})
        EXPECT_EQ(saves.getInt(key), 1) << key;
}

TEST_F(WholeRunTest, AReviveHalvesTheDifficultyAndPlayGoesOn)
{
    presetExperiencedPlayer();
    startRun();
    // Time played before the death gives the revive something to halve: after 12 seconds of play
    // the difficulty would stand at 6.
    playFor(10);
    playToResult(Style::Frantic);
    const int score = level().getScore();

    // The result screen and the end animation must be gone as soon as the call returns, without a
    // step in between, while the level waits in its pause.
    level().revive();
    EXPECT_EQ(ResultMenu::instance, nullptr);
    EXPECT_EQ(EndAnimation::instance, nullptr);
    EXPECT_FLOAT_EQ(level().getDifficultyTime(), level().gameplayTime / 2);
    EXPECT_TRUE(level().paused);

    // The bonus time has to run out first; a score above the old one then shows that the run
    // counts again.
    ASSERT_TRUE(playUntil([] { return level().bonusTime == 0; }, 20));
    ASSERT_TRUE(playUntil([&] { return level().getScore() > score; }, 20));
    playToResult(Style::Idle);
    // The text must be that of the second death. The first one, from frantic tapping, has another
    // text, so a stale one would show up here.
    EXPECT_EQ(sheep().deathText, DeathText::TOO_LOW);
}

// One way to lose a run: the style that leads to it, the text that names it, and whether it sets a
// screenshot position. The name ends up in the name of the test.
struct Death {
    const char* name;
    Style style;
    const char* text;
    bool photographed;
};

// Sets up the player before the run starts. Collecting is switched off, so that the style of play
// alone leads to the death.
class DeathTest : public RunFixture, public testing::WithParamInterface<Death> {
public:
    DeathTest()
    {
        presetExperiencedPlayer();
        player.style = GetParam().style;
        player.collects = false;
    }
};

TEST_P(DeathTest, LeadsThroughTheEndAnimationToTheResult)
{
    startRun();
    ASSERT_TRUE(playUntil([] { return sheep().isDead(); }));
    EXPECT_EQ(sheep().deathText, GetParam().text);
    ASSERT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }, 10));

    ASSERT_NE(EndAnimation::instance, nullptr);
    EXPECT_TRUE(EndAnimation::instance->getSprite()->isVisible());
    EXPECT_EQ(EndAnimation::instance->data.startFrame > 0, GetParam().style == Style::Frantic) << "the large rock";
    // A position of zero means that none was set, as after a fall below the screen.
    EXPECT_EQ(sheep().screenshotPos != engine::Vec2{}, GetParam().photographed);
    EXPECT_EQ(GameUtils::slowMoFactor, 1);
    EXPECT_EQ(level().endFade, 0);

    const TintAnimatedNode& rock = *EndAnimation::instance->rock;
    // The first component of the tint is the share of red that is kept: at 0.8 a red of 200 is
    // drawn as 160, at 1 it stays 200.
    const auto redKept = [&](const char* part) { return rock.getTintSprite(part)->getMultiply()[0]; };
    EXPECT_FLOAT_EQ(redKept("t4"), 0.8f) << "the lightest of the shades";
    EXPECT_FLOAT_EQ(redKept("boulder"), 1) << "a part without a shade keeps its colours";

    // The sprite's position and rotation are checked only after this handover, by which time both
    // must be back at zero.
    ASSERT_TRUE(runUntil([] { return !sheep().animation->isVisible(); }, 10)) << "the rock shows the character now";
    EXPECT_EQ(sheep().getSprite()->getPosition(), engine::Vec2{});
    EXPECT_EQ(sheep().getSprite()->getRotation(), 0);
}

TEST_P(DeathTest, IsAbsorbedByAShield)
{
    presetSaved("potions", "0*0|0*0|2*1|");
    startRun();
    const PotionIcon& shield = *PotionsMenu::instance->getIcon(PotionType::Shield);
    // The icon stops being active when its shield takes the first hit. The 1.9 seconds that follow
    // stay just inside the two seconds of protection.
    ASSERT_TRUE(playUntil([&] { return !shield.isActive(); }));
    playFor(1.9f);
    EXPECT_FALSE(sheep().isDead()) << "a broken shield still protects for two seconds";
    // One of the two preset shields is spent, not both.
    EXPECT_EQ(shield.getAmount(), 1);

    // With the shield gone, the same style of play must lead to the same death as without one.
    ASSERT_TRUE(playUntil([] { return sheep().isDead(); }));
    EXPECT_EQ(sheep().deathText, GetParam().text);
}

// Both tests above run once for each of the three deaths, and the last argument names the runs
// after them.
INSTANTIATE_TEST_SUITE_P(Each, DeathTest,
                         testing::Values(Death{"LeftAlone", Style::Idle, DeathText::TOO_LOW, false},
                                         Death{"TappingWildly", Style::Frantic, DeathText::TOO_HIGH, true},
                                         Death{"SwipingTheWrongWay", Style::WrongWay, DeathText::OBSTACLE, true}),
                         [](const auto& each) { return each.param.name; });

// The season travels as an int, because testing::Range counts it up, and is cast back when the
// game boots.
class SeasonTest : public RunFixture, public testing::WithParamInterface<std::tuple<int, SheepId>> {};

// The fixture fails the test on any assertion and any missing asset.
TEST_P(SeasonTest, EveryCharacterPlaysARun)
{
    const auto [season, character] = GetParam();
    presetExperiencedPlayer();
    presetSaved("collectablesSpawnedCount", 1);
    presetSaved("collectablesItemSpawnedCount", 1);
    presetSaved("current_sheep", character);
    // An equal minimum and maximum leave no spread in this time.
    setConfig("SHEEP.firstSwipeTime", R"({"min": 1, "max": 1})");
    setConfig("COLLECTABLES.probabilities.shieldPotion", "0"); // The weight that the coins go by.
    bootInSeason(static_cast<Season>(season));
    startRun();
    ASSERT_EQ(sheep().getId(), character);

    // A reference, so that the condition below sees the amount grow; a copy would stay at its
    // first value.
    const int& items = LevelScene::collectablesAmount[collectableIndex(CollectableType::SeasonItem)];
    ASSERT_TRUE(playUntil([&] { return level().getScore() > 0 && items > 0; }));
    // Spreads the three ways to lose over the combinations: season 1 with character 1 gives 2, the
    // wrong way, and with character 2 gives 0, idle.
    playToResult(std::array{Style::Idle, Style::Frantic, Style::WrongWay}[(season + character) % 3]);
    // One more second on the result screen, so that a fault that shows only there still fails the
    // test.
    runFor(1);
}

INSTANTIATE_TEST_SUITE_P(Each, SeasonTest,
                         testing::Combine(testing::Range(0, SEASON_COUNT), testing::Range(0, SELECTABLE_SHEEP_COUNT)));

} // namespace
