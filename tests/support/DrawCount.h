#pragma once

#include "utils/GameUtils.h"

#include <cstdint>
#include <functional>

/// How many numbers `action` takes from one source of chance, so that a test can hold a piece of the game to the
/// sequence of draws that a seeded game replays. Both sources are seeded from `seed` first; the count is found by
/// seeding again and drawing up to the number that followed the action. -1 when that takes more than `most`.
inline int drawsTakenBy(const std::function<long()>& source, const std::function<void()>& action,
                        std::uint32_t seed = 7, int most = 100000)
{
    GameUtils::initRandom(seed);
    action();
    const long next = source();
    GameUtils::initRandom(seed);
    for (int taken = 0; taken <= most; ++taken) {
        if (source() == next)
            return taken;
    }
    return -1;
}

inline int integerDrawsTakenBy(const std::function<void()>& action)
{
    return drawsTakenBy([] { return GameUtils::draw(); }, action);
}

inline int uniformDrawsTakenBy(const std::function<void()>& action)
{
    return drawsTakenBy([] { return static_cast<long>(GameUtils::randomGenerator()); }, action);
}
