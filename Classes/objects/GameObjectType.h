#pragma once

#include <cstdint>

/// The kinds that a game object can be, as bits of a mask. A scene keeps a list of its objects for each bit.
enum class GameObjectType : std::uint64_t {
    None = 0,
    Collectable = 0x2, ///< Receives taps and drag samples through its collect operation.
    SwipeReceiver = 0x4,
    TapReceiver = 0x8,
    Sheep = 0x10,
    ObstacleWarning = 0x20,
    Obstacle = 0x40,
    ObstacleLight = 0x80,
    SmallRock = 0x100,
    CollectableItem = 0x200,
    ScreenshotHidden = 0x400,
    MovingCoin = 0x800,
    Wall = 0x1000,
    ComboText = 0x2000,
    MenuFallStone = 0x4000,
    Particle = 0x8000,
    RhytmTutorial = 0x10000,
};

constexpr std::uint64_t bitsOf(GameObjectType type)
{
    return static_cast<std::uint64_t>(type);
}

constexpr GameObjectType operator|(GameObjectType a, GameObjectType b)
{
    return static_cast<GameObjectType>(bitsOf(a) | bitsOf(b));
}
