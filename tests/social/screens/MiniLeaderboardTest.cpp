/*
 * Checks the small leaderboard of the result screen, first as plain data and then as drawn rows.
 * The data test feeds short strings of letters through a board builder and turns the computed
 * moves back into text, so that a whole transition compares as one string. The screen tests play a
 * run, wait until the leaderboard exists and read its rows before, during or after the animation,
 * so their waiting times matter.
 */
#include "CrowdedFixture.h"
#include "display/gui/result/LeaderboardWindow.h"
#include "display/gui/result/ResultLeaderboard.h"
#include "display/gui/result/ResultLeaderboardIcon.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "support/NodeSearch.h"
#include "upgrade/SaveManager.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// One entry for each letter, with falling scores. 'P' is the player, and a digit has no score.
std::vector<ScoreData> board(std::string_view ids)
{
    std::vector<ScoreData> list;
    for (const char id : ids) {
        const int position = static_cast<int>(list.size()) + 1;
        // "aP1" becomes a with 99 points, P with 98 and 1 with none, in positions 1 to 3.
        list.push_back({.playerId = {id},
                        .score = std::isdigit(id) ? 0 : 100 - position,
                        .position = position,
                        .isPlayer = id == 'P'});
    }
    return list;
}

/// "a0>1" for somebody who moves from the first row to the second.
std::string describe(const std::vector<LeaderboardMove>& moves)
{
    // A negative index stands for a place outside the window. Such a move has its id on one side
    // only, so the name is taken from the side that is filled.
    const auto place = [](int index) { return index < 0 ? "-" : std::to_string(index); };
    std::string text;
    for (const LeaderboardMove& move : moves)
        text += (move.beforeIndex < 0 ? move.after : move.before).playerId + place(move.beforeIndex) + '>' +
                place(move.afterIndex) + ' ';
    return text;
}

/// Place and score of each row, from the top.
std::vector<std::string> rows()
{
    std::vector<ResultLeaderboardIcon*> icons = NodeSearch::ofType<ResultLeaderboardIcon>(*ResultLeaderboard::instance);
    std::ranges::sort(icons, std::greater(), &ResultLeaderboardIcon::getPositionY);
    std::vector<std::string> texts;
    for (ResultLeaderboardIcon* icon : icons)
        texts.push_back(NodeSearch::texts(*icon).at(0) + ':' + NodeSearch::texts(*icon).at(1));
    return texts;
}

} // namespace

TEST(LeaderboardWindowTest, TheWindowKeepsThePlayerInView)
{
    const auto moves = [](const char* before, const char* after) {
        return describe(LeaderboardWindow::moves(board(before), board(after)));
    };
    // Entry 1 has no score and gets no move.
    EXPECT_EQ(moves("aP1", "Pa1"), "a0>1 P1>0 ");
    EXPECT_EQ(moves("Pabcdef", "Pabcdef"), "P0>0 a1>1 b2>2 c3>3 d4>4 ");
    // Five rows are visible. Before the run they are c, d, e, f, P; afterwards b, c, P, d, e. So f
    // leaves, and b comes in at the top, listed after those who were there before.
    EXPECT_EQ(moves("abcdefP", "abcPdef"), "c0>1 d1>3 e2>4 f3>- P4>2 b->0 ");

    // With equal scores the old order stays, even though the new list has the player first.
    std::vector<ScoreData> tied = board("aP");
    tied[1].score = tied[0].score;
    EXPECT_EQ(describe(LeaderboardWindow::moves(tied, {tied[1], tied[0]})), "a0>0 P1>1 ");
}

TEST_P(AtEachSizeTest, ThePlayerClimbsTheMiniLeaderboard)
{
    setConfig("CARDS_CHESTS.levelExp.starExpAmount", "500"); // No chest opens over the board.
    setConfig("ETC.menuShow.leaderboard.gameplays", "0");
    boot();
    logIn();
    playRun(60);
    ResultMenu::instance->stopReviveTimer();
    ASSERT_TRUE(runOnlineUntil([] { return ResultLeaderboard::instance != nullptr; }));
    runOnline(0.7f);
    // Still the old standing: Robin's best of 20 is twelfth of thirteen. The window ends at the
    // last place, so the player is not in its middle.
    EXPECT_THAT(rows(), ElementsAre("9:52", "10:31", "11:24", "12:20", "13:18"));
    runOnline(0.6f);
    picture("mini-moving");
    runOnline(3);
    // The run's 60 points fall between 75 and 52, which is ninth place, now in the middle of the
    // five rows.
    EXPECT_THAT(rows(), ElementsAre("7:120", "8:75", "9:60", "10:52", "11:31"));
    picture("mini");

    tapFrame("banner score pause0002.png");
    runOnline(1);
    EXPECT_TRUE(ScoresMenu::instance->getIsActive());
    pressBack();
    EXPECT_FALSE(ScoresMenu::instance->getIsActive());
    EXPECT_NE(ResultMenu::instance, nullptr);
}

using MiniLeaderboardTest = OnlineFixture;

TEST_F(MiniLeaderboardTest, WithoutALoginThePlayerMeetsTheSimulatedFriends)
{
    presetSaved("best_score", 3);
    presetSaved("bot_save0", "5|1|0|-1|2**");
    presetSaved("bot_save1", "12|1|0|-1|2**");
    boot();
    playRun(8);
    EXPECT_EQ(SaveManager::instance->getInt("best_score"), 8);
    EXPECT_THAT(SaveManager::instance->getBotResults(), ElementsAre(BotResult{8, 8}));

    ASSERT_TRUE(runUntil([] { return ResultLeaderboard::instance != nullptr; }));
    runFor(3);
    // The run's 8 points land between the two simulated friends.
    EXPECT_THAT(rows(), ElementsAre("1:12", "2:8", "3:5"));
    screenshot("mini-offline");
    // The service is there in this fixture, but a player without a login must not cause a request
    // to it.
    EXPECT_THAT(service.model().servedEndpoints, IsEmpty());
}
