#pragma once

#include "display/gui/chest/ChestTypes.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

/// The chance rules of chests: which cards a chest holds and what a card pays.
namespace RewardDraw {

/// Everything besides chance that decides a card's reward.
struct Situation {
    /// Cards of these kinds that the player has turned before.
    int goldenCardsDrawn = 0;
    int silverCardsDrawn = 0;
    /// Hats and hand-held items that cards have given before.
    int hatsWon = 0;
    int handsWon = 0;
    /// Whether a hat (true) or a hand-held item is left to win. The shop draws numbers to answer, so the draw asks
    /// only where it needs to know.
    std::function<bool(bool hat)> hasItemLeft = [](bool) { return true; };
    /// A chest gives one item at most; the draw clears this when it has used that chance.
    bool itemAllowed = true;
    /// Set for a chest whose coins would overflow the level bar with no result screen to open the next chest.
    bool expBlocked = false;
    bool exp2Blocked = false;
    bool collectablesCompleted = false;
    bool forcedGoldenSpin = false;
};

/// The shuffled cards of a chest. `odds` are the chances of a wooden, a silver and a golden card.
[[nodiscard]] std::vector<ChestType> drawCards(ChestType chest, std::span<const float> odds);

/// The prize that a uniform draw falls on: the first whose stretch of the running sum of `odds` holds it, bounds
/// included. Nothing when it falls past them all.
[[nodiscard]] std::optional<std::size_t> prizeAt(std::span<const float> odds, float draw);

/// The reward of one card. `odds` are the chances of that card kind's prizes, in ChestReward order.
[[nodiscard]] ChestReward drawReward(ChestType card, std::span<const float> odds, Situation& situation);

} // namespace RewardDraw
