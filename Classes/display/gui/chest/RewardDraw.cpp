#include "display/gui/chest/RewardDraw.h"

#include "utils/GameUtils.h"

#include <array>
#include <optional>
#include <utility>

namespace RewardDraw {
namespace {

/// The first reward of wooden, silver and golden cards, and the end of the last range.
constexpr std::array FIRST_REWARDS{ChestReward::ShieldPotion, ChestReward::LuckPotion, ChestReward::Crystall2,
                                   ChestReward::Character};

/// A draw relaxes as its passes go by: it gives up the fixed first cards, then its preferences, then altogether.
constexpr int LAST_FIXED_CARD_PASS = 5;
constexpr int LAST_PICKY_PASS = 19;
constexpr int LAST_PASS = 100;
constexpr int GOLDEN_CARDS_BEFORE_TOKENS = 5;

/// A new player's first cards introduce the shop and the potions.
std::optional<ChestReward> fixedReward(ChestType card, const Situation& situation)
{
    if (card == ChestType::Golden && situation.goldenCardsDrawn <= 1)
        return situation.goldenCardsDrawn == 0 ? ChestReward::Hand : ChestReward::Hat;
    if (card == ChestType::Silver && situation.silverCardsDrawn == 0)
        return ChestReward::ScorePotion;
    return std::nullopt;
}

std::optional<ChestReward> weightedReward(ChestType card, std::span<const float> odds)
{
    const auto kind = static_cast<std::size_t>(card);
    const auto prizes =
        static_cast<std::size_t>(FIRST_REWARDS[kind + 1]) - static_cast<std::size_t>(FIRST_REWARDS[kind]);
    const std::optional<std::size_t> prize = prizeAt(odds.first(std::min(odds.size(), prizes)), GameUtils::random());
    if (!prize)
        return std::nullopt;
    return static_cast<ChestReward>(static_cast<std::size_t>(FIRST_REWARDS[kind]) + *prize);
}

/// Whether the checks send the reward back. A hat or a hand-held item uses up the chest's one chance of one either way.
bool isRefused(ChestReward reward, ChestType card, Situation& situation)
{
    bool refused = false;
    if (isItemReward(reward)) {
        refused = !situation.hasItemLeft(reward == ChestReward::Hat) || card != ChestType::Golden;
        refused = !std::exchange(situation.itemAllowed, false) || refused;
    }
    if (isCoinReward(reward))
        refused = refused || (reward == ChestReward::Exp ? situation.expBlocked : situation.exp2Blocked);
    return refused;
}

bool isTokenHeldBack(ChestReward reward, int passesDone, const Situation& situation)
{
    return reward == ChestReward::Token && passesDone <= LAST_PICKY_PASS &&
           (situation.forcedGoldenSpin || situation.goldenCardsDrawn < GOLDEN_CARDS_BEFORE_TOKENS);
}

/// Keeps the numbers of hats and hand-held items level, so that outfits get completed.
ChestReward balanced(ChestReward reward, const Situation& situation)
{
    if (reward == ChestReward::Hat && situation.handsWon < situation.hatsWon && situation.hasItemLeft(false))
        return ChestReward::Hand;
    if (reward == ChestReward::Hand && situation.hatsWon < situation.handsWon && situation.hasItemLeft(true))
        return ChestReward::Hat;
    return reward;
}

} // namespace

std::vector<ChestType> drawCards(ChestType chest, std::span<const float> odds)
{
    std::vector<ChestType> cards;
    if (chest == ChestType::Character)
        return cards;
    if (chest == ChestType::Golden)
        cards.push_back(ChestType::Golden);

    const float silver = odds.size() > 1 ? odds[1] : 0;
    const float golden = odds.size() > 2 ? odds[2] : 0;
    while (cards.size() <= static_cast<std::size_t>(chest)) {
        const float draw = GameUtils::random();
        if (draw < golden)
            cards.push_back(ChestType::Golden);
        else
            cards.push_back(draw < golden + silver ? ChestType::Silver : ChestType::Wooden);
    }
    GameUtils::shuffle(cards);
    return cards;
}

std::optional<std::size_t> prizeAt(std::span<const float> odds, float draw)
{
    float sum = 0;
    for (std::size_t prize = 0; prize < odds.size(); ++prize) {
        // A prize set to no chance is never given, though a draw may fall on the point where its range would be.
        if (odds[prize] > 0 && sum <= draw && draw <= sum + odds[prize])
            return prize;
        sum += odds[prize];
    }
    return std::nullopt;
}

ChestReward drawReward(ChestType card, std::span<const float> odds, Situation& situation)
{
    // A card holds the first wooden prize until a draw gives it another.
    ChestReward reward = ChestReward::ShieldPotion;
    bool fromFixedCards = true;
    for (int passesDone = 0;;) {
        bool retry = false;
        const std::optional<ChestReward> fixed = fromFixedCards ? fixedReward(card, situation) : std::nullopt;
        if (fixed) {
            reward = *fixed;
        } else if (fromFixedCards && card == ChestType::Wooden) {
            // Wooden cards have no fixed reward, and wait for the passes of fixed cards to end.
            retry = true;
        } else {
            reward = weightedReward(card, odds).value_or(reward);
            if (card == ChestType::Golden && situation.itemAllowed && passesDone <= LAST_PICKY_PASS)
                reward = GameUtils::random() >= 0.5f ? ChestReward::Hand : ChestReward::Hat;
        }
        retry = isRefused(reward, card, situation) || retry;

        ++passesDone;
        if (retry && passesDone > LAST_PASS) {
            reward = ChestReward::Exp;
            retry = false;
        }
        if (isCollectableReward(reward) && situation.collectablesCompleted) {
            // Past the last pass this gives up too, or a card that offers only seasonal items would draw for ever.
            if (passesDone > LAST_PASS)
                return ChestReward::Exp;
            if (passesDone > LAST_PICKY_PASS) {
                fromFixedCards = false;
                continue;
            }
            retry = true;
        }
        if (!retry && !isTokenHeldBack(reward, passesDone, situation))
            return balanced(reward, situation);
        fromFixedCards = passesDone <= LAST_FIXED_CARD_PASS;
    }
}

} // namespace RewardDraw
