#pragma once

#include "social/FriendBonus.h"

#include <string>
#include <vector>

/// The bonuses that the player holds. One counts until the service stops listing it, whatever its time left.
class BonusList {
public:
    static constexpr int MAX_TOTAL_PERCENT = 100;

    BonusList() = default;
    explicit BonusList(std::vector<FriendBonus> bonuses) : m_bonuses(std::move(bonuses)) {}

    void age(float seconds);

    /// From 0 to MAX_TOTAL_PERCENT.
    [[nodiscard]] int total() const;
    [[nodiscard]] int totalFrom(const std::string& friendId) const;
    /// "1h 30m " or "0m 59s" until the next bonus runs out; empty when none is running.
    [[nodiscard]] std::string shortestTimeLeft() const;

private:
    std::vector<FriendBonus> m_bonuses;
};
