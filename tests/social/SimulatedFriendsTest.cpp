/*
 * Checks the simulated friends that share the boards with the player. BotScoring derives their
 * scores from the player's own results, BotState packs what each of them must remember into one
 * saved string, and SocialManager puts them into score lists. The first tests call the scoring and
 * the saved state directly; those after them boot the game with preset configuration and saves,
 * and restart it where stored values have to be read back.
 */
#include "display/gui/notifications/NotificationMenu.h"
#include "social/SocialBot.h"
#include "social/SocialManager.h"
#include "social/bots/BotScoring.h"
#include "social/bots/BotState.h"
#include "support/OnlineFixture.h"
#include "utils/GameConfig.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(BotScoringTest, TheBaseIsAWindowOfResultsWithTheBestMixedIn)
{
    const BotConfig config{.playerMinScoreAmount = 2, .minLaunchAmount = 3, .resultDelay = 1};
    const auto base = [&](const std::vector<BotResult>& results, int launches = 4) {
        return BotScoring::baseScore(config, results, launches);
    };
    // The delay of 1 leaves out the newest result, and the two before it are averaged: (10 + 20) /
    // 2 = 15. The best known at that time joins if the window lacks it: 50 is already among 50 and
    // 20, which gives 35, but 40 is missing from 10 and 20, so (10 + 20 + 40) / 3 rounds to 23.
    EXPECT_EQ(base({{10, 10}, {20, 20}, {30, 30}}), 15);
    EXPECT_EQ(base({{50, 50}, {20, 50}, {30, 50}}), 35);
    EXPECT_EQ(base({{10, 40}, {20, 40}, {30, 40}}), 23);
    EXPECT_EQ(base({{10, 10}, {21, 21}}), 16) << "too few for the delay, so the oldest";
    EXPECT_EQ(base({{10, 10}}), std::nullopt);
    EXPECT_EQ(base({{10, 10}, {20, 20}}, 3), std::nullopt);
    EXPECT_EQ(BotScoring::baseScore({}, {}, 9), std::nullopt);
}

TEST(BotScoringTest, TheFactorMovesFromTheStartRangeToTheEndOverTheConfiguredRuns)
{
    struct Case {
        int endScoreAmount;
        int launches;
        float factor; ///< Between a start of 1 and an end of 3.
    };
    // Launches before the current one count: at launch 3 of a configured 4 runs, 2 / 4 of the way
    // from 1 to 3 gives 2. Launch 9 stays at the end. An amount of 0 means the end at once, and
    // negative progress stays at the start.
    for (const auto& [end, launches, factor] :
         {Case{4, 3, 2}, Case{4, 9, 3}, Case{0, 1, 3}, Case{0, 5, 3}, Case{-4, 5, 1}, Case{0, 0, 1}}) {
        const BotConfig config{.startScoreRange = {1, 1}, .endScoreRange = {3, 3}, .endScoreAmount = end};
        const MinMaxData range = BotScoring::factorRange(config, launches);
        EXPECT_FLOAT_EQ(range.min, factor) << end << " " << launches;
        EXPECT_FLOAT_EQ(range.max, factor) << end << " " << launches;
    }
}

TEST(BotStateTest, TheSavedStringKeepsItsLayout)
{
    // Stars part the plain values, the bonuses and the notifications. A bonus is percent#time and
    // ends with a bar; a notification has its values parted by bars and ends with #. Existing
    // saves depend on this layout.
    const BotState state = BotState::decode("7|0|1|25|2*5#1700000000|10#9|*1|50|40#0|9|8#");
    EXPECT_THAT(std::tuple(state.bestScore, state.neverBeaten, state.ahead, state.removalLaunch, state.bestCharacter),
                FieldsAre(7, false, true, 25, 2));
    EXPECT_THAT(state.bonuses, ElementsAre(FieldsAre(5, 1700000000), FieldsAre(10, 9)));
    EXPECT_THAT(state.notifications, ElementsAre(FieldsAre(1, 50, 40), FieldsAre(0, 9, 8)));
    const BotState known{.bestScore = 120, .bestCharacter = 3};
    EXPECT_EQ(known.encode(), "120|1|0|-1|3**");

    for (const char* text : {"120|1|0|-1|3**", "7|0|1|25|2*5#1700000000|10#9|*1|50|40#0|9|8#"})
        EXPECT_EQ(BotState::decode(text).encode(), text);
    // Each of the three parts is too short here, so each falls back to its defaults instead of
    // being half read.
    EXPECT_EQ(BotState::decode("7|0*5|*1|50#").encode(), "0|1|0|-1|0**");
}

using SimulatedFriendsTest = OnlineFixture;

TEST_F(SimulatedFriendsTest, ScoresFollowThePlayerAndLeaveTheDailyBoardAfterADay)
{
    setConfig("BOTS.bot_info", R"([{"avatar": "facebook_undefined.png", "name": "Fern", "scoreMakeProbability": 1,
        "startScoreRange": {"min": 1, "max": 1}, "endScoreRange": {"min": 3, "max": 3}, "endScoreAmount": 4,
        "playerMinScoreAmount": 1}])");
    boot();
    SaveManager::instance->saveBotResult(40);
    SaveManager::instance->flush();
    restart();

    const auto board = [](bool daily, std::vector<ScoreData> list = {{.score = 50, .isPlayer = true}}) {
        SocialManager::instance->putBotsIntoScores(list, daily);
        return list;
    };
    // Three runs are half way along the range, so the factor is 2.
    EXPECT_THAT(board(true), ElementsAre(AllOf(Field(&ScoreData::login, "Fern"), Field(&ScoreData::score, 80)),
                                         AllOf(Field(&ScoreData::isPlayer, true), Field(&ScoreData::position, 2))));
    // The list already holds two entries, so no simulated friend is added.
    EXPECT_THAT(board(false, {{.score = 2}, {.score = 1}}), SizeIs(2)) << "a board with real rivals gets none";

    advanceClock(std::chrono::hours(24));
    EXPECT_THAT(board(true), SizeIs(1));
    EXPECT_THAT(board(false), SizeIs(2));
}

TEST_F(SimulatedFriendsTest, OneLeavesForEachRealFriend)
{
    setConfig("BOTS.removeBotsAfterGameplays", R"({"min": 22, "max": 22})");
    // This one is already due to leave at launch 25. The fixed range of 22 settles the date of the
    // second, so both are gone at 25 while launch 24 still shows all five.
    presetSaved("bot_save0", "0|1|0|25|0**");
    service.addFriend("2", {});
    service.addFriend("3", {});
    boot();
    logIn();
    restart();
    runOnline(0.5f);

    SaveManager::instance->saveInt("launches", 24);
    EXPECT_EQ(SocialManager::instance->getActiveBotsAmount(), 5);
    SaveManager::instance->saveInt("launches", 25);
    EXPECT_EQ(SocialManager::instance->getActiveBotsAmount(), 3);
}

TEST_F(SimulatedFriendsTest, ANotificationIsKeptUntilItIsAnsweredWithoutTheService)
{
    presetSaved("bot_save1", "50|0|1|-1|0**1|50|40#");
    boot();
    logIn();
    restart();
    runOnline(0.1f);
    revisitMainMenu();
    runOnline(2);
    setConfig("SCORES.smallFriendBonus", "6"); // Rebuilds the simulated friends under the open banner.
    runOnline(0.1f);

    tapFrame("Like0001.png");
    runOnline(1);
    EXPECT_THAT(NotificationMenu::instance->friendProvider().queue(), IsEmpty());
    // Only the notification's part has gone from the string; the values before it are as preset.
    EXPECT_EQ(SaveManager::instance->getString("bot_save1"), "50|0|1|-1|0**");
    EXPECT_THAT(service.model().servedEndpoints, Not(Contains("set_bonuses")));
}
