/*
 * Checks what chests hold and what their cards pay, mostly by statistics: a case is drawn 20000
 * times, the share of each reward is counted, and the shares are held against the expected odds.
 * The helpers sharesOf and expectShares do this, taking the configured odds unless a test brings
 * its own. The remaining tests look at single draws: where a rolled number falls among the odds,
 * how many random numbers a draw takes, and which questions it asks about items.
 */
#include "display/gui/chest/RewardDraw.h"

#include "support/DrawCount.h"
#include "support/GameFixture.h"
#include "utils/GameConfig.h"

using enum ChestReward;
using RewardDraw::Situation;

namespace {

constexpr int DRAWS = 20000;
constexpr double TOLERANCE = 0.012;
// Nine cards of each kind take the draw past the fixed first rewards, and forbidding the item
// keeps Hat and Hand out of the golden shares.
const Situation VETERAN{.goldenCardsDrawn = 9, .silverCardsDrawn = 9, .itemAllowed = false};

using Shares = std::map<ChestReward, double>;

class RewardDrawTest : public QuickGameFixture {
public:
    void SetUp() override { launch(); }

    static Shares sharesOf(ChestType card, const Situation& situation, std::vector<float> odds = {})
    {
        // An empty list stands for the configured odds, so a test cannot pass an empty list as a
        // case of its own.
        if (odds.empty())
            odds = GameConfig::getInstance()->cardsChests().prizeProbabilities[static_cast<std::size_t>(card)];
        Shares shares;
        for (int i = 0; i < DRAWS; ++i) {
            // A draw changes the situation it is given, for example itemAllowed, so each one
            // starts from a fresh copy. With a shared one, the first draw would shape all later
            // ones.
            Situation each = situation;
            shares[RewardDraw::drawReward(card, odds, each)] += 1.0 / DRAWS;
        }
        return shares;
    }

    static void expectShares(Shares actual, const Shares& expected)
    {
        // Sizes are compared first, because actual[reward] below inserts a missing reward with a
        // share of 0. This check is what catches a reward nobody expected.
        EXPECT_EQ(actual.size(), expected.size());
        for (const auto& [reward, share] : expected)
            EXPECT_NEAR(actual[reward], share, TOLERANCE) << "reward " << static_cast<int>(reward);
    }
};

TEST_F(RewardDrawTest, ChestsHoldCardsAtTheConfiguredOdds)
{
    // A golden chest has one sure golden card and two drawn ones.
    const std::array<std::array<double, 3>, 3> cardsPerChest{{{0.8, 0.2, 0}, {0.6, 1.4, 0}, {0.4, 0.8, 1.8}}};
    for (std::size_t chest = 0; chest < 3; ++chest) {
        std::array<double, 3> average{};
        for (int i = 0; i < DRAWS; ++i) {
            const auto& odds = GameConfig::getInstance()->cardsChests().cardProbabilities[chest];
            for (const ChestType card : RewardDraw::drawCards(static_cast<ChestType>(chest), odds))
                average[static_cast<std::size_t>(card)] += 1.0 / DRAWS;
        }
        // Rows are chests and columns are card kinds, so the rows add up to 1, 2 and 3 cards. The
        // averages sum over several cards and scatter more than a single share, hence the double
        // tolerance.
        EXPECT_THAT(average, testing::Pointwise(testing::DoubleNear(2 * TOLERANCE), cardsPerChest[chest]));
    }
}

TEST_F(RewardDrawTest, CardsPayAtTheConfiguredOdds)
{
    expectShares(sharesOf(ChestType::Wooden, VETERAN), {{ShieldPotion, 0.3}, {Exp, 0.35}, {WoodenCollectable, 0.35}});
    expectShares(sharesOf(ChestType::Silver, VETERAN),
                 {{LuckPotion, 0.15}, {ScorePotion, 0.15}, {Crystall, 0.25}, {Exp2, 0.2}, {SilverCollectable, 0.25}});
    // A chest's first golden card is its item; the others share out the remaining odds.
    expectShares(sharesOf(ChestType::Golden, {.goldenCardsDrawn = 9}), {{Hat, 0.5}, {Hand, 0.5}});
    // Without the item, the odds left are 0.2 + 0.16 + 0.2 = 0.56, and dividing by that sum brings
    // the shares back to 1.
    expectShares(sharesOf(ChestType::Golden, VETERAN),
                 {{Crystall2, 0.2 / 0.56}, {Token, 0.16 / 0.56}, {GoldenCollectable, 0.2 / 0.56}});
}

TEST_F(RewardDrawTest, ANewPlayersFirstCardsAreFixed)
{
    expectShares(sharesOf(ChestType::Golden, {}), {{Hand, 1}});
    expectShares(sharesOf(ChestType::Golden, {.goldenCardsDrawn = 1, .handsWon = 1}), {{Hat, 1}});
    expectShares(sharesOf(ChestType::Silver, {}), {{ScorePotion, 1}});
    // Less than 0.001 means fewer than 20 tokens in 20000 draws.
    EXPECT_LT(sharesOf(ChestType::Golden, {.goldenCardsDrawn = 4, .itemAllowed = false})[Token], 0.001);
}

TEST_F(RewardDrawTest, WhatThePlayerCannotUseIsNotDrawn)
{
    expectShares(sharesOf(ChestType::Golden, {.goldenCardsDrawn = 9, .hatsWon = 3, .handsWon = 4}), {{Hat, 1}});
    // Four hands call for a hat, but the shop has none left, so the draw has to settle on
    // something else.
    EXPECT_FALSE(sharesOf(ChestType::Golden,
                          {.goldenCardsDrawn = 9, .handsWon = 4, .hasItemLeft = [](bool hat) { return !hat; }})
                     .contains(Hat));
    expectShares(sharesOf(ChestType::Wooden, {.expBlocked = true, .collectablesCompleted = true}), {{ShieldPotion, 1}});
    EXPECT_FALSE(sharesOf(ChestType::Silver, {.silverCardsDrawn = 1, .exp2Blocked = true}).contains(Exp2));
}

TEST_F(RewardDrawTest, ADrawThatFindsNothingToGiveEndsWithCoins)
{
    // The only prize with a chance is the collectable, which is already complete, so the draw
    // falls back to coins.
    expectShares(sharesOf(ChestType::Wooden, {.collectablesCompleted = true}, {0, 0, 1}), {{Exp, 1}});
    expectShares(sharesOf(ChestType::Golden, VETERAN, {0, 0.5f, 0.5f, 0, 0}), {{Exp, 1}});
}

TEST_F(RewardDrawTest, ADrawBetweenTheOddsLeavesTheCardItsFirstReward)
{
    EXPECT_EQ(RewardDraw::prizeAt(std::array{0.3f, 0.35f, 0.35f}, 0.3f), 0u) << "a bound belongs to the first prize";
    // The first two prizes end at 0.25 and 0.5, so 0.5 still belongs to index 1. At 0.75 the roll
    // lies beyond all the odds and there is no prize.
    EXPECT_EQ(RewardDraw::prizeAt(std::array{0.25f, 0.25f, 0.f}, 0.5f), 1u);
    EXPECT_EQ(RewardDraw::prizeAt(std::array{0.25f, 0.25f, 0.f}, 0.75f), std::nullopt);
    // A prize with no chance is not given even where its empty stretch lies.
    EXPECT_EQ(RewardDraw::prizeAt(std::array{0.f, 0.5f, 0.5f}, 0.f), 1u);

    // The odds add up to 0.5 only. The rolls above that find no prize and pay the shield potion,
    // which heads the wooden list but is no silver prize.
    expectShares(sharesOf(ChestType::Silver, VETERAN, {0, 0, 0, 0.5f, 0}), {{Exp2, 0.5}, {ShieldPotion, 0.5}});
    expectShares(sharesOf(ChestType::Wooden, VETERAN, {0, 0.25f, 0}), {{Exp, 0.25}, {ShieldPotion, 0.75}});
}

TEST_F(RewardDrawTest, AWoodenCardDrawsOnlyOnceTheFixedCardsHadTheirPasses)
{
    // Coins that cannot be given are drawn again and again, until the draw gives up after a hundred passes.
    const auto drawsFor = [](ChestType card, std::vector<float> odds, Situation situation) {
        // The result is Exp even though coins are blocked, because that is where a draw ends when
        // it gives up.
        return uniformDrawsTakenBy([&] { EXPECT_EQ(RewardDraw::drawReward(card, odds, situation), Exp); });
    };
    EXPECT_EQ(drawsFor(ChestType::Wooden, {0, 1, 0}, {.expBlocked = true}), 95);
    EXPECT_EQ(drawsFor(ChestType::Silver, {0, 0, 0, 1, 0}, {.silverCardsDrawn = 1, .exp2Blocked = true}), 101);
}

TEST_F(RewardDrawTest, TheShopIsAskedForItemsWhereTheDrawNeedsToKnow)
{
    const std::vector<float> goldenOdds = GameConfig::getInstance()->cardsChests().prizeProbabilities[2];
    // Whether a hat or a hand comes up first is random, so many rounds are needed to meet both
    // orders of questions.
    for (int i = 0; i < 200; ++i) {
        std::vector<bool> asked;
        Situation situation{.goldenCardsDrawn = 9, .hatsWon = 1, .hasItemLeft = [&](bool hat) {
                                asked.push_back(hat);
                                return true;
                            }};
        // A hat is asked for, then turned into the hand-held item that evens the count, which is asked for too.
        ASSERT_EQ(RewardDraw::drawReward(ChestType::Golden, goldenOdds, situation), Hand);
        // A lone false means the hand was drawn directly; true followed by false means a hat was
        // drawn first and then exchanged.
        ASSERT_THAT(asked, testing::AnyOf(testing::ElementsAre(false), testing::ElementsAre(true, false)));
        EXPECT_FALSE(situation.itemAllowed);
    }
}

} // namespace
