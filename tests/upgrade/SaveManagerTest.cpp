/*
 * Checks how saved values survive, expire or are refused, with the whole game launched before each
 * test. A value goes in through saves(), while storage() reaches the entries underneath, so a test
 * can change a value without its digest. A relaunch stands between writing and reading where the
 * result must come from stored data instead of memory.
 */
#include "upgrade/SaveManager.h"

#include "BuildSettings.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameFixture.h"
#include "utils/SHA512.h"

using namespace testing;
using namespace std::chrono_literals;
using engine::storage;

namespace {

class SaveManagerTest : public QuickGameFixture {
protected:
    void SetUp() override { launch(); }

    void relaunch()
    {
        shutDown();
        launch();
    }
    static SaveManager& saves() { return *SaveManager::instance; }
};

TEST_F(SaveManagerTest, ValuesSurviveARestartBesideTheirDigests)
{
    saves().saveInt("k", -5);
    saves().saveString("empty", "");
    relaunch();

    EXPECT_EQ(saves().getInt("k"), -5);
    EXPECT_EQ(saves().getString("empty", "default"), "");
    EXPECT_EQ(saves().getInt("absent", -1), -1);
    // The digest covers salt, version, the value as text and then the key, so -5 under k ends in
    // -5k.
    EXPECT_EQ(storage().getString("k_hash"),
              sha512(std::string(BuildSettings::SAVE_SALT) + std::string(BuildSettings::SAVE_VERSION) + "-5k"));
}

TEST_F(SaveManagerTest, AnEditedOrTransplantedValueReadsAsTheDefault)
{
    saves().saveInt("edited", 5);
    storage().setInt("edited", 5000);
    saves().saveString("text", "mine");
    storage().setString("copy", "mine");
    // Value and digest belong together, but the digest was made with the key text, so it does not
    // fit under copy.
    storage().setString("copy_hash", storage().getString("text_hash"));
    storage().setInt("unguarded", 0);

    EXPECT_EQ(saves().getInt("edited", 1), 1);
    EXPECT_EQ(saves().getString("copy", "default"), "default");
    EXPECT_EQ(saves().getInt("unguarded", 1), 1);
    EXPECT_EQ(storage().getInt("edited"), 5000) << "nothing is repaired";
}

TEST_F(SaveManagerTest, DailyScoresLastADay)
{
    EXPECT_EQ(saves().getBestDailyScore(), -1);
    // The first score is 86,000 s old, so 400 s more complete its day of 86,400 s and 120 gives
    // way to 95. The one stamped after START_TIME never counts, though its 999 is the highest.
    saves().dailyScores = {
        {START_TIME - 86'000, 120, 3}, {START_TIME - 50, 95, 1}, {START_TIME, 95, 2}, {START_TIME + 9, 999, 7}};
    saves().saveDailyScores();
    relaunch();
    EXPECT_EQ(saves().getBestDailyScore(), 120);

    advanceClock(400s);
    EXPECT_EQ(saves().getBestDailyScore(), 95);
    EXPECT_EQ(saves().getBestDailySheep(), 2) << "the later of two equal scores";
}

TEST_F(SaveManagerTest, KeepsTheLastTenResultsWithTheBestOfTheirTime)
{
    // Eleven runs overflow the list of ten by one, so 1#101 is gone and 2#102 leads.
    for (int score = 1; score <= 11; ++score) {
        saves().saveInt("best_score", 100 + score);
        saves().saveBotResult(score);
    }

    ASSERT_EQ(saves().getBotResults().size(), 10u);
    EXPECT_EQ(saves().getBotResults().back(), (BotResult{11, 111}));
    EXPECT_THAT(saves().getString("last_results"), StartsWith("2#102|3#103|"));
}

TEST_F(SaveManagerTest, ShownLoginRemindersOutlastAConfigurationChange)
{
    saves().onFacebookRequestShown(0);
    setConfig("SOCIAL.showFacebookLoginReminder", "[0, 15, 40]");
    // 40 is the third entry of the new list, so the third flag is set and the one for 15 stays 0.
    // The 7 below matches no entry, which asserts and changes nothing.
    saves().onFacebookRequestShown(40);
    diagnostics.expectAssertion();
    saves().onFacebookRequestShown(7);
    EXPECT_EQ(saves().getString("facebookLoginRequestShown"), "1*0*1*");

    relaunch();
    EXPECT_THAT(saves().getFacebookRequestsShown(), ElementsAre(true, false, true));
}

TEST_F(SaveManagerTest, AVideoNeedsBothARunAndTheTimerSinceTheLastOne)
{
    EXPECT_TRUE(saves().canWatchVideo());
    saves().onVideoWatched();
    saves().saveInt("videoAllowedByGameplay", 1);
    EXPECT_FALSE(saves().canWatchVideo());
    saves().saveInt("videoAllowedByTimer", 1);
    EXPECT_TRUE(saves().canWatchVideo());
}

} // namespace
