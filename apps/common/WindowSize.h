#pragma once

#include "engine/core/Geometry.h"

#include <string>

/// The window sizes that a host accepts. Below the shortest side the game's text has no pixels left to be drawn in.
namespace WindowSize {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 4096;

[[nodiscard]] constexpr bool isPlayable(engine::PixelSize size)
{
    const auto fits = [](int side) { return side >= SHORTEST_SIDE && side <= LONGEST_SIDE; };
    return fits(size.width) && fits(size.height);
}

/// "each side from 100 to 4096", to end a message with.
[[nodiscard]] std::string rule();

} // namespace WindowSize
