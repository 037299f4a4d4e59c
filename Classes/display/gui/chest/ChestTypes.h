#pragma once

#include "utils/Season.h"

/// The kind of a chest, and of each card in it. A character chest holds no cards.
enum class ChestType { Wooden, Silver, Golden, Character };

/// What a card pays: first the prizes of wooden cards, then those of silver and of golden ones.
enum class ChestReward {
    ShieldPotion,
    Exp,
    WoodenCollectable,
    LuckPotion,
    ScorePotion,
    Crystall,
    Exp2,
    SilverCollectable,
    Crystall2,
    Hat,
    Hand,
    Token,
    GoldenCollectable,
    Character
};

[[nodiscard]] constexpr bool isCoinReward(ChestReward reward)
{
    return reward == ChestReward::Exp || reward == ChestReward::Exp2;
}

[[nodiscard]] constexpr bool isItemReward(ChestReward reward)
{
    return reward == ChestReward::Hat || reward == ChestReward::Hand;
}

[[nodiscard]] constexpr bool isCollectableReward(ChestReward reward)
{
    return reward == ChestReward::WoodenCollectable || reward == ChestReward::SilverCollectable ||
           reward == ChestReward::GoldenCollectable;
}

/// A drawn reward with what is needed to show and to pay it.
struct ChestPrize {
    ChestReward reward = ChestReward::ShieldPotion;
    /// Coins, crystals or seasonal items; 1 for everything else.
    int amount = 1;
    /// Seasonal items: the season that they belong to.
    Season season = Season::Egypt;
    /// Hats and hand-held items: the item type.
    int itemType = 0;
};
