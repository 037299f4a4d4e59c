#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "engine/core/Geometry.h"

#include <array>
#include <functional>

/// The geometry and the chance of the wheel of fortune. Angles are in degrees, clockwise.
namespace WheelRules {

constexpr int SECTOR_COUNT = 8;
constexpr float FULL_TURN = 360;
constexpr float SECTOR_ANGLE = FULL_TURN / SECTOR_COUNT;

/// One stretch of the wheel's motion. It is drawn with GameUtils::lerpAngle, which leaves out one turn of a long one.
struct Motion {
    float start = 0;
    float target = 0;
    float seconds = 0;
};

/// The same direction within [0, 360].
[[nodiscard]] float normalized(float angle);
[[nodiscard]] float middleAngle(int sector);
/// The sector under the arrow when the wheel is turned by an angle.
[[nodiscard]] int sectorAt(float angle);

/// Two golden, three silver and three wooden chests in a random order.
[[nodiscard]] std::array<ChestType, SECTOR_COUNT> dealPrizes();
/// A spin of random length that ends on a sector for which `wanted` holds, if a hundred and one tries find one.
[[nodiscard]] Motion drawSpin(float start, int direction, const std::function<bool(int sector)>& wanted);
/// The rest of a spin that is now at `angle`, without its spare turns. It ends on the same sector.
[[nodiscard]] Motion shortened(const Motion& spin, float angle, float secondsLeft);

/// +1 when a finger at `offset` from the hub, heading that way (0 is up), pushes the wheel clockwise; else -1.
[[nodiscard]] int swipeDirection(engine::Vec2 offset, float heading);
/// Whether a column of bulbs is lit in one of the ten phases of the running light.
[[nodiscard]] bool isColumnLit(int column, int phase);

} // namespace WheelRules
