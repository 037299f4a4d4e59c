#pragma once

#include <vector>

/// One provider's claim on the room of its message layer.
struct MessageClaim {
    int waiting = 0; ///< The records that it could show now.
    int poolSize = 0;
    float height = 0.f;
    float weight = 0.f;
};

/// How many messages each claim gets: they are drawn one at a time, by weight, for as long as another fits the room.
[[nodiscard]] std::vector<int> precalcMessages(const std::vector<MessageClaim>& claims, float room);
