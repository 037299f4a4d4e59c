#pragma once

#include "platform/Services.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// Everything that the host hands to the game from outside.
struct GameEnvironment {
    /// Tells the time since the Unix epoch.
    using WallClock = std::function<std::chrono::milliseconds()>;

    platform::Services services;
    /// The game's web service, such as "https://example.org/game". Requests fail at once while it is empty.
    std::string serviceAddress;
    /// The maker's site, asked for the configuration when the web service does not give one.
    std::string fallbackAddress;
    /// The system's clock when unset.
    WallClock clock;
    /// When set, the same input gives the same game.
    std::optional<std::uint32_t> randomSeed;
};
