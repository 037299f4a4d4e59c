#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

// For values that follow a condition frame by frame, where a tween would have to be restarted whenever it changes.

/// A value moved toward a target by at most `step`.
[[nodiscard]] inline float approach(float value, float target, float step)
{
    return value + std::clamp(target - value, -step, step);
}

/// An alpha moved toward 1 when `shown`, and else toward 0.
[[nodiscard]] inline float faded(float alpha, bool shown, float step)
{
    return approach(alpha, shown ? 1.f : 0.f, step);
}

/// Gives a node an alpha from 0 to 1, and hides it while there is nothing to see.
inline void showWithAlpha(engine::Node& node, float alpha)
{
    node.setOpacity(alpha * 255);
    node.setVisible(alpha > 0.001f);
}

/// A value that goes back and forth between two bounds.
struct Swing {
    float low = 0;
    float high = 1;
    float value = low;
    float direction = 1;

    float advance(float step)
    {
        value = std::clamp(value + step * direction, low, high);
        if (value == (direction > 0 ? high : low))
            direction = -direction;
        return value;
    }
};
