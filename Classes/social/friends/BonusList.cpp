/*
 * Adds up the bonuses and words the time until the next one runs out. Ageing changes only the
 * times, so a spent bonus still counts in both sums.
 */
#include "social/friends/BonusList.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

void BonusList::age(float seconds)
{
    for (FriendBonus& bonus : m_bonuses)
        bonus.secondsLeft -= seconds;
}

int BonusList::total() const
{
    // The wider type keeps large percentages from overflowing before the clamp; 60 and 70 give
    // 100.
    long long sum = 0;
    for (const FriendBonus& bonus : m_bonuses)
        sum += bonus.percent;
    return static_cast<int>(std::clamp<long long>(sum, 0, MAX_TOTAL_PERCENT));
}

int BonusList::totalFrom(const std::string& friendId) const
{
    long long sum = 0;
    for (const FriendBonus& bonus : m_bonuses) {
        if (bonus.friendId == friendId)
            sum += bonus.percent;
    }
    return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

std::string BonusList::shortestTimeLeft() const
{
    std::optional<float> shortest;
    for (const FriendBonus& bonus : m_bonuses) {
        if (bonus.secondsLeft > 0.f)
            shortest = std::min(shortest.value_or(bonus.secondsLeft), bonus.secondsLeft);
    }
    if (!shortest)
        return {};

    // Fractions of a second are dropped, so 59.9 reads "0m 59s". From an hour up the seconds go
    // too: 5430 reads "1h 30m ".
    const std::chrono::hh_mm_ss time(std::chrono::seconds(static_cast<long long>(*shortest)));
    const std::string minutes = std::to_string(time.minutes().count()) + "m ";
    if (time.hours().count() > 0)
        return std::to_string(time.hours().count()) + "h " + minutes;
    return minutes + std::to_string(time.seconds().count()) + "s";
}
