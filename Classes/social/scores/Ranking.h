#pragma once

#include "social/ScoreData.h"

#include <vector>

/// The order of a leaderboard's entries.
namespace Ranking {

/// Highest score first, equal scores as they came; then places from 1.
void rank(std::vector<ScoreData>& list);
/// As rank(), without the entries that repeat the one before them: the service's groups may overlap.
void rankWithoutRepeats(std::vector<ScoreData>& list);

} // namespace Ranking
