#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a simulated friend keeps between starts, apart from the day's scores.
struct BotState {
    struct BonusToPlayer {
        int value = 0;
        std::int64_t time = 0;
    };

    /// A notification of this friend that the player has not answered yet.
    struct Notification {
        int type = 0;
        int score = 0;
        int beatenScore = 0;
    };

    int bestScore = 0;
    bool neverBeaten = true; ///< It has never scored above the player's best.
    bool ahead = false;
    int removalLaunch = -1; ///< The count of runs from which it is gone; 0 or below when it stays.
    int bestCharacter = 0;
    std::vector<BonusToPlayer> bonuses;
    std::vector<Notification> notifications;

    /// Skips sections and pieces that have too few fields.
    [[nodiscard]] static BotState decode(const std::string& text);
    [[nodiscard]] std::string encode() const;
};
