/*
 * Turns lists of scores into text and back, and filters or ranks them. Neither decode() nor best()
 * looks at the age of an entry, so removeOld() has to run first where only the last day should
 * count.
 */
#include "social/DailyScoreData.h"

#include "utils/GameUtils.h"

#include <sstream>

bool DailyScoreData::isDailyScore() const
{
    constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;
    const std::int64_t now = GameUtils::getCurrentTime();
    // With now at 100000, times from 13601 to 100000 pass; 13600, exactly a day old, does not.
    return time <= now && time > now - DAY_SECONDS;
}

namespace DailyScores {

std::vector<DailyScoreData> decode(const std::string& text)
{
    using namespace GameUtils;
    std::vector<DailyScoreData> scores;
    for (const std::string& record : split(text, '|')) {
        // An empty piece, such as one after a closing '|', fails this test too.
        if (const auto fields = split(record, '*'); fields.size() >= 3)
            scores.push_back({parseInt64(fields[0]), parseInt(fields[1]), parseInt(fields[2])});
    }
    return scores;
}

std::string encode(const std::vector<DailyScoreData>& scores)
{
    std::ostringstream text;
    for (const DailyScoreData& entry : scores)
        text << entry.time << '*' << entry.score << '*' << entry.character << '|';
    return text.str();
}

void removeOld(std::vector<DailyScoreData>& scores)
{
    std::erase_if(scores, [](const DailyScoreData& entry) { return !entry.isDailyScore(); });
}

DailyScoreData best(const std::vector<DailyScoreData>& scores)
{
    DailyScoreData best{.score = -1};
    for (const DailyScoreData& entry : scores) {
        if (entry.score >= best.score)
            best = entry;
    }
    return best;
}

} // namespace DailyScores
