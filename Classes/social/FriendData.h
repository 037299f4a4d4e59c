#pragma once

#include <string>

/// One of the player's friends on the social network.
struct FriendData {
    std::string id;
    std::string login; ///< Empty until the web service has answered.
    int score = 0;
    bool online = false;
    bool hidden = false; ///< Keeps the friend's score out of runs.

    /// The friends panel lists friends by this: those online first, then by the bonus they grant.
    [[nodiscard]] float getOrderPoints() const;
};
