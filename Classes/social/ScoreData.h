#pragma once

#include <string>

/// One entry of a leaderboard.
struct ScoreData {
    std::string playerId;
    std::string login;
    int characterId = 0;
    int score = 0;
    int position = 0; ///< From 1.
    bool isBot = false;
    bool isPlayer = false;
    std::string avatar; ///< Where the downloaded picture will be, or the name of a sprite frame.
    bool avatarIsFrame = false;
};
