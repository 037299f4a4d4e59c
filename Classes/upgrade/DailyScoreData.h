#pragma once

#include "utils/SheepId.h"

#include <cstdint>

/// A score that counts towards the day's leaderboard for 24 hours.
struct DailyScoreData {
    std::int64_t time = 0; ///< Seconds since the epoch.
    int score = 0;
    SheepId character = 0;

    /// True when it was made less than a day ago, and not in the future.
    [[nodiscard]] bool isDailyScore() const;

    bool operator==(const DailyScoreData&) const = default;
};
