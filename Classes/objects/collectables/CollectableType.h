#pragma once

/// What can be picked up in a run. The potions are numbered as in PotionType.
enum class CollectableType { LuckPotion, ScorePotion, ShieldPotion, Coin, Token, SeasonItem };

inline constexpr int COLLECTABLE_TYPE_COUNT = 6;

/// The kind's place in LevelScene::collectablesAmount.
constexpr int collectableIndex(CollectableType type)
{
    return static_cast<int>(type);
}

constexpr bool isPotion(CollectableType type)
{
    return type <= CollectableType::ShieldPotion;
}
