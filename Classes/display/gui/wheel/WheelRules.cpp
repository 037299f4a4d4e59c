#include "display/gui/wheel/WheelRules.h"

#include "utils/GameUtils.h"

#include <bit>
#include <cmath>

namespace WheelRules {
namespace {

constexpr float HALF_TURN = FULL_TURN / 2;
constexpr int MAX_TRIES = 101;
constexpr float MIN_TURNS = 3.6f;
/// One step below 1.6 in single precision: a seeded game turns the wheel to the same last bit only with it.
constexpr float EXTRA_TURNS = std::bit_cast<float>(0x3FCCCCCC);
constexpr float TURNS_SCALE = 1.15f;
constexpr float MIN_SECONDS = 2.5f;

} // namespace

float normalized(float angle)
{
    while (angle > FULL_TURN)
        angle -= FULL_TURN;
    while (angle < 0)
        angle += FULL_TURN;
    return angle;
}

float middleAngle(int sector)
{
    return (static_cast<float>(sector) + 0.5f) * SECTOR_ANGLE;
}

int sectorAt(float angle)
{
    const auto distance = [angle](int sector) {
        return std::abs(normalized(angle + middleAngle(sector) + HALF_TURN) - HALF_TURN);
    };
    int nearest = 0;
    for (int sector = 1; sector < SECTOR_COUNT; ++sector) {
        if (distance(sector) < distance(nearest))
            nearest = sector;
    }
    return nearest;
}

std::array<ChestType, SECTOR_COUNT> dealPrizes()
{
    using enum ChestType;
    std::array prizes{Golden, Golden, Silver, Silver, Silver, Wooden, Wooden, Wooden};
    GameUtils::shuffle(prizes);
    return prizes;
}

Motion drawSpin(float start, int direction, const std::function<bool(int sector)>& wanted)
{
    // The first number is passed over; a seeded game replays only with it.
    (void)GameUtils::random();
    Motion spin;
    for (int attempt = 0; attempt < MAX_TRIES; ++attempt) {
        const float force = GameUtils::random();
        const float distance = (force * EXTRA_TURNS + MIN_TURNS) * TURNS_SCALE * FULL_TURN;
        spin = {start, start + distance * static_cast<float>(direction), force + MIN_SECONDS};
        if (wanted(sectorAt(spin.target)))
            break;
    }
    return spin;
}

Motion shortened(const Motion& spin, float angle, float secondsLeft)
{
    const float direction = spin.target > spin.start ? 1 : -1;
    float target = spin.target;
    while (std::abs(target - spin.start) > FULL_TURN + HALF_TURN && (target - angle) * direction > FULL_TURN)
        target -= FULL_TURN * direction;
    const float seconds = secondsLeft * std::abs((target - spin.start) / (spin.target - spin.start));

    // Between half a turn and a whole one the short way round is backwards; add the turn that the drawing leaves out.
    const float ahead = (target - angle) * direction;
    if (ahead > HALF_TURN && ahead < FULL_TURN)
        target += FULL_TURN * direction;
    return {angle, target, seconds};
}

int swipeDirection(engine::Vec2 offset, float heading)
{
    const float radians = heading * GameUtils::DEG_TO_RAD;
    const float torque = offset.y * std::sin(radians) - offset.x * std::cos(radians);
    return torque >= 0 ? 1 : -1;
}

bool isColumnLit(int column, int phase)
{
    return phase <= 5 ? phase <= column && column <= phase + 4 : column <= phase - 6;
}

} // namespace WheelRules
