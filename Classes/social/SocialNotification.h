#pragma once

#include <string>

/// The news that a friend has beaten one of the player's scores.
struct SocialNotification {
    static constexpr int DAILY = 0;
    static constexpr int OVERALL = 1;

    int type = DAILY;
    std::string senderId;
    std::string senderLogin;
    int score = 0;
    std::string stringData;
    int beatenScore = 0;
    /// The simulated friend behind it; empty for a real friend. An id, because a new configuration rebuilds them.
    std::string botId;

    bool operator==(const SocialNotification&) const = default;
};
