#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "display/gui/shop/ItemRules.h"

#include <optional>

enum class PotionType;

/// Ties the reward draw to the player: what has been won before, what is left to win, and where a prize is paid.
namespace ChestPrizes {

/// Draws a card's prize and counts the card. `itemAllowed` is the chest's one chance of a hat or a hand-held item.
[[nodiscard]] ChestPrize draw(ChestType card, bool& itemAllowed);
/// Gives the prize to the player and saves. Over the result screen coins are left to that screen's flight, and a
/// character is given only when it is collected.
void pay(const ChestPrize& prize);

[[nodiscard]] std::optional<PotionType> potionOf(ChestReward reward);
[[nodiscard]] LineKind lineOf(ChestReward itemReward);

} // namespace ChestPrizes
