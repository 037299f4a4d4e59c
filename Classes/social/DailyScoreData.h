#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One score with the time it was made.
struct DailyScoreData {
    std::int64_t time = 0; ///< Seconds since the epoch.
    int score = 0;
    int character = 0;

    /// Made less than a day ago, and not in the future.
    [[nodiscard]] bool isDailyScore() const;
};

/// Lists of the day's scores, as the player and each simulated friend keep one.
namespace DailyScores {

/// Reads "time*score*character|" records, skipping those with too few fields.
[[nodiscard]] std::vector<DailyScoreData> decode(const std::string& text);
[[nodiscard]] std::string encode(const std::vector<DailyScoreData>& scores);

void removeOld(std::vector<DailyScoreData>& scores);
/// The highest score, the later one of equals; score -1 and character 0 for an empty list.
[[nodiscard]] DailyScoreData best(const std::vector<DailyScoreData>& scores);

} // namespace DailyScores
