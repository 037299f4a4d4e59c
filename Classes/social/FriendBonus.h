#pragma once

#include <string>

/// A percentage that a friend adds to the player's final scores for a while.
struct FriendBonus {
    int percent = 0;
    std::string friendId;
    std::string realSender; ///< Who made the grant: the friend, or the player answering that friend.
    std::string login;
    std::string botId; ///< The simulated friend behind it; empty for a real friend.
    float secondsLeft = 0.f;

    bool operator==(const FriendBonus& other) const
    {
        return friendId == other.friendId && realSender == other.realSender && percent == other.percent;
    }
};
