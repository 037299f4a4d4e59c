#include "social/bots/BotScoring.h"

#include "utils/config/ConfigValues.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace BotScoring {

std::optional<int> baseScore(const BotConfig& config, const std::vector<BotResult>& results, int launches)
{
    // A configuration that asks for no results would leave nothing to average.
    const int count = std::max(config.playerMinScoreAmount, 1);
    const int available = static_cast<int>(results.size());
    if (available < count || launches <= config.minLaunchAmount)
        return std::nullopt;

    const int first = std::max(available - count - std::max(config.resultDelay, 0), 0);
    const std::span window = std::span(results).subspan(first, count);
    const int bestThen = window.back().best;

    double sum = 0.0;
    for (const BotResult& result : window)
        sum += result.score;
    if (bestThen > 0 && std::ranges::find(window, bestThen, &BotResult::score) == window.end())
        return static_cast<int>(std::lround((sum + bestThen) / (count + 1)));
    return static_cast<int>(std::lround(sum / count));
}

MinMaxData factorRange(const BotConfig& config, int launches)
{
    const float runs = static_cast<float>(launches) - 1.f;
    const auto end = static_cast<float>(config.endScoreAmount);
    // With no end set the scores are at their end from the first run on, where runs / end would be 0 / 0.
    float t = runs < 0 ? 0.f : 1.f;
    if (end != 0)
        t = std::clamp(runs / end, 0.f, 1.f);
    return {MinMaxData{config.startScoreRange.min, config.endScoreRange.min}.getValue(t),
            MinMaxData{config.startScoreRange.max, config.endScoreRange.max}.getValue(t)};
}

} // namespace BotScoring
