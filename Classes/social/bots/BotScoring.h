#pragma once

#include "upgrade/SaveManager.h"
#include "utils/MinMaxData.h"

#include <optional>
#include <vector>

struct BotConfig;

/// How a simulated friend's next score follows from the player's results.
namespace BotScoring {

/// The average of a few of the player's results, some runs back, with the best score of that time mixed in.
/// Nothing while there are too few results, or the player has made too few runs.
[[nodiscard]] std::optional<int> baseScore(const BotConfig& config, const std::vector<BotResult>& results,
                                           int launches);

/// What the base is multiplied by. The range moves from its start to its end as the player makes more runs.
[[nodiscard]] MinMaxData factorRange(const BotConfig& config, int launches);

} // namespace BotScoring
