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
constexpr int FIXED_CARD_PASSES = 6;
constexpr int PICKY_PASSES = 20;
constexpr int MAX_PASSES = 100;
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

/// Nothing when the odds add up to less than the number drawn.
std::optional<ChestReward> weightedReward(ChestType card, std::span<const float> odds)
{
    const auto kind = static_cast<std::size_t>(card);
    int reward = static_cast<int>(FIRST_REWARDS[kind]);
    const float draw = GameUtils::random();
    float sum = 0;
    for (const float chance : odds) {
        if (reward == static_cast<int>(FIRST_REWARDS[kind + 1]))
            break;
        if (chance > 0 && sum <= draw && draw <= sum + chance)
            return static_cast<ChestReward>(reward);
        sum += chance;
        ++reward;
    }
    return std::nullopt;
}

/// Uses up the chest's one chance of an item, whether or not there is an item to give.
bool claimItem(ChestReward reward, Situation& situation)
{
    const bool available = reward == ChestReward::Hat ? situation.hatAvailable : situation.handAvailable;
    return std::exchange(situation.itemAllowed, false) && available;
}

bool accept(ChestReward reward, int passesDone, Situation& situation)
{
    if (isItemReward(reward))
        return claimItem(reward, situation);
    if (isCollectableReward(reward))
        return !situation.collectablesCompleted;
    if (isCoinReward(reward))
        return !(reward == ChestReward::Exp ? situation.expBlocked : situation.exp2Blocked);
    if (reward == ChestReward::Token && passesDone < PICKY_PASSES)
        return !situation.forcedGoldenSpin && situation.goldenCardsDrawn >= GOLDEN_CARDS_BEFORE_TOKENS;
    return true;
}

/// Keeps the numbers of hats and hand-held items level, so that outfits get completed.
ChestReward balanced(ChestReward reward, const Situation& situation)
{
    if (reward == ChestReward::Hat && situation.handsWon < situation.hatsWon && situation.handAvailable)
        return ChestReward::Hand;
    if (reward == ChestReward::Hand && situation.hatsWon < situation.handsWon && situation.hatAvailable)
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

ChestReward drawReward(ChestType card, std::span<const float> odds, Situation& situation)
{
    const std::optional<ChestReward> fixed = fixedReward(card, situation);
    ChestReward reward = ChestReward::Exp;
    for (int pass = 0; pass <= MAX_PASSES; ++pass) {
        if (fixed && pass < FIXED_CARD_PASSES) {
            reward = *fixed;
        } else {
            reward = weightedReward(card, odds).value_or(reward);
            if (card == ChestType::Golden && situation.itemAllowed && pass < PICKY_PASSES)
                reward = GameUtils::random() >= 0.5f ? ChestReward::Hand : ChestReward::Hat;
        }
        if (accept(reward, pass + 1, situation))
            return balanced(reward, situation);
    }
    return ChestReward::Exp;
}

} // namespace RewardDraw
