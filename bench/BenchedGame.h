#pragma once

#include "engine/core/Engine.h"
#include "support/RecordingPlatform.h"
#include "support/TemporaryFolder.h"

namespace bench {

constexpr float FRAME_SECONDS = 1.f / 60;

/// The real game off screen at 640 by 960, in a fresh data folder, with a fixed seed and a clock that follows the game.
class BenchedGame {
public:
    BenchedGame();

    /// Before launch(): stores what a player has who needs no tutorial and has all three potions switched on.
    void saveSeasonedPlayer();
    void launch();
    /// The stand-ins for the host keep all that the game sends them, which is no memory of the game's.
    void forgetRecords();

private:
    TemporaryFolder m_data;
    RecordingPlatform m_platform;
    std::optional<engine::Engine> m_engine;
};

} // namespace bench
