#pragma once

#include <array>

/// Numbered like the potions among the collectables.
enum class PotionType { Luck, Score, Shield };

inline constexpr std::array POTION_TYPES{PotionType::Luck, PotionType::Score, PotionType::Shield};
