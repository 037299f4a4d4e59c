/*
 * Sorts leaderboard entries and numbers their places.
 */
#include "social/scores/Ranking.h"

#include <algorithm>

namespace Ranking {

void rank(std::vector<ScoreData>& list)
{
    std::ranges::stable_sort(list, std::greater(), &ScoreData::score);
    int position = 0;
    for (ScoreData& entry : list)
        entry.position = ++position;
}

void rankWithoutRepeats(std::vector<ScoreData>& list)
{
    rank(list);
    // Only neighbours are compared, hence the sort before.
    const auto repeats = std::ranges::unique(list, {}, &ScoreData::playerId);
    list.erase(repeats.begin(), repeats.end());
    // Numbered anew, since removing place 2 of three would leave 1 and 3.
    rank(list);
}

} // namespace Ranking
