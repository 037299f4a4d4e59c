#pragma once

#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"

/// How fast a stone or a spark turns, either way, in degrees a second.
[[nodiscard]] inline float drawTumbleSpeed()
{
    const float speed = MinMaxData{80, 800}.getValue();
    return speed * static_cast<float>(GameUtils::randomSign());
}
