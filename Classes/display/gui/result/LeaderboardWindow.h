#pragma once

#include "social/ScoreData.h"

#include <vector>

/// One person's places in the mini leaderboard's window before and after a run.
struct LeaderboardMove {
    static constexpr int ABSENT = -1;

    /// A record that stands for "not in that window" has the position ABSENT.
    ScoreData before;
    ScoreData after;
    int beforeIndex = ABSENT;
    int afterIndex = ABSENT;
};

/// Which rows the mini leaderboard shows, and where each comes from and goes to.
namespace LeaderboardWindow {

inline constexpr int SIZE = 5;

/// At most SIZE entries with the player as near the middle as the list allows; the top when the player is missing.
[[nodiscard]] std::vector<ScoreData> aroundPlayer(const std::vector<ScoreData>& list);

/// One move for everybody who has a score in either window, and for the player.
[[nodiscard]] std::vector<LeaderboardMove> moves(const std::vector<ScoreData>& before,
                                                 const std::vector<ScoreData>& after);

} // namespace LeaderboardWindow
