/*
 * Checks the arithmetic behind the result screen with plain values, without starting the game:
 * praise, bonus, revive prices, the photo's crop, the places of the panels and the coins' flight.
 * The last test covers how the share text is broken into lines. The tests share nothing but the
 * screen size, so they can run in any order.
 */
#include "display/gui/result/ResultRules.h"
#include "display/gui/result/TwitterMenu.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Size SCREEN{640, 960};

TEST(ResultRules, PraiseGrowsWithDamage)
{
    // The first limit is inclusive: 0.05 still earns the lowest word, 0.06 the next one.
    for (const auto& [damage, word] : {std::pair{0.f, "Nice!"}, {0.05f, "Nice!"}, {0.06f, "Good!"}, {1.f, "Godlike!"}})
        EXPECT_EQ(ResultRules::praiseFor(damage).text, word) << damage;
}

TEST(ResultRules, BonusIsRoundedAndRevivesLevelOffAtTheLastPrice)
{
    EXPECT_EQ(ResultRules::bonusedScore(100, 12), 112);
    // 7 and its half make 10.5, which is rounded up.
    EXPECT_EQ(ResultRules::bonusedScore(7, 50), 11);

    const std::vector prices{10, 20, 150};
    // The count of revives is an index from zero, so 1 gives the second price, and 9, past the
    // end, gives the last.
    EXPECT_EQ(ResultRules::revivePrice(prices, 1), 20);
    EXPECT_EQ(ResultRules::revivePrice(prices, 9), 150);
}

TEST(ResultRules, CropIsPushedBackOntoTheScreen)
{
    // The offset is the wanted centre less the crop's centre. Around {86, 100} the crop would
    // start at -160, -146; it is moved to 0, 0 and its centre 246 less 160 gives 86 again. At the
    // right and top it stops one unit short of the edge: 147 + 492 = 639.
    const struct {
        Vec2 centre;
        Rect rect;
        Vec2 offset;
    } cases[] = {
        {{320, 480}, {74, 234, 492, 492}, {0, 0}},
        {{86, 100}, {0, 0, 492, 492}, {-160, -146}},
        {{554, 950}, {147, 467, 492, 492}, {161, 237}},
    };
    for (const auto& each : cases) {
        const PhotoCrop crop = ResultRules::cropAround(SCREEN, each.centre);
        EXPECT_EQ(crop.rect, each.rect) << each.centre.x;
        EXPECT_EQ(crop.offset, each.offset) << each.centre.x;
    }
    // This crop is not centred on its height: it reaches 285 units below 500 and 226 above.
    EXPECT_EQ(ResultRules::cropAtHeight(SCREEN, 500).rect, (Rect{74, 215, 492, 511}));
}

// A taller screen is no wider, and leaves the panels as large as on a 960 high one.
TEST(ResultRules, PanelsStandAsDesignedOnA960HighScreenAndShrinkOnlyOnALowerOne)
{
    constexpr float BOARD_HALF_HEIGHT = 217;
    // On the low screen 853.33 / 960 = 0.8889 scales all panels, so 0.85 becomes 0.7556. The
    // vertical shift is how far the resting photo moves from 643.2: 571.73 - 643.2 = -71.47.
    const struct {
        float height;
        PanelPlace rest, corner, board;
        Vec2 shift;
    } cases[] = {
        {960, {{320, 643.2f}, 1}, {{441.6f, 739.2f}, 0.85f}, {{95, 705}, 0.92f}, {0, 0}},
        {1386.67f, {{320, 929.07f}, 1}, {{441.6f, 1010.43f}, 0.85f}, {{95, 969.19f}, 0.92f}, {0, 285.87f}},
        {853.33f, {{320, 571.73f}, 0.8889f}, {{441.6f, 657.07f}, 0.7556f}, {{95, 620.52f}, 0.8178f}, {24.18f, -71.47f}},
    };
    const auto expectPlace = [](const PanelPlace& place, const PanelPlace& expected, const char* panel) {
        EXPECT_NEAR(place.position.x, expected.position.x, 0.01f) << panel;
        EXPECT_NEAR(place.position.y, expected.position.y, 0.01f) << panel;
        EXPECT_NEAR(place.scale, expected.scale, 0.0001f) << panel;
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.height);
        const Size screen{640, each.height};
        expectPlace(ResultRules::photoAtRest(screen), each.rest, "photo at rest");
        expectPlace(ResultRules::photoInCorner(screen), each.corner, "photo in the corner");
        expectPlace(ResultRules::leaderboardPlace(screen, BOARD_HALF_HEIGHT), each.board, "board");
        EXPECT_NEAR(ResultRules::shiftOfWhatThePhotoHides(screen).x, each.shift.x, 0.01f);
        EXPECT_NEAR(ResultRules::shiftOfWhatThePhotoHides(screen).y, each.shift.y, 0.01f);
    }
}

// The board's limit below the top is worked out from its size; on a 960 high screen it must not nudge the board at all.
TEST(ResultRules, OnA960HighScreenTheBoardStandsAtItsHeightWhateverItsSize)
{
    for (const float halfHeight : {101.480011f, 118.130135f, 217.125f})
        EXPECT_EQ(ResultRules::leaderboardPlace({640, 960}, halfHeight).position.y, 705.f) << halfHeight;
}

TEST(ResultRules, AFlightCarriesTheWholeAmountInThirtyCoinsAtMost)
{
    EXPECT_TRUE(ResultRules::planFlight(-5).empty());
    // Amounts such as 59 and 1001 do not divide evenly among 30 coins, so the sum shows whether
    // the remainder is lost.
    for (const int amount : {1, 29, 30, 59, 1001, 250'000}) {
        const std::vector<FlyingCoinPlan> flight = ResultRules::planFlight(amount);
        int sum = 0;
        for (const FlyingCoinPlan& coin : flight)
            sum += coin.value;
        EXPECT_EQ(sum, amount);
        EXPECT_LE(flight.size(), 30U);
        EXPECT_LT(flight.back().delay, 1.7f);
    }
}

TEST(ShareText, BreaksBetweenWordsOnly)
{
    // The line break in the input counts as a space. The first line ends after 27 characters, as
    // the next word would make it 30.
    EXPECT_EQ(TwitterMenu::splitText("I've just\nscored 120 points in the #Brackenfold game! Great result!"),
              "I've just scored 120 points\nin the #Brackenfold game!\nGreat result!");
    // A word of 40 letters is kept whole on its own line.
    EXPECT_EQ(TwitterMenu::splitText(std::string(40, 'a') + " b"), std::string(40, 'a') + "\nb");
}

} // namespace
