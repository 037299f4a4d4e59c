#pragma once

#include <cmath>

/// A point or a direction of a collision shape.
struct vPoint {
    float x = 0.f;
    float y = 0.f;

    /// Turns the point about the origin, anticlockwise.
    void rotateBy(float radians) { rotateBy(std::sin(radians), std::cos(radians)); }
    void rotateBy(float sin, float cos) { *this = {x * cos - y * sin, x * sin + y * cos}; }

    /// Scales the point to a distance from the origin. The origin itself has no direction and stays.
    void normalize(float length)
    {
        const float current = std::hypot(x, y);
        if (current > 0.f)
            *this = {x * length / current, y * length / current};
    }
};
