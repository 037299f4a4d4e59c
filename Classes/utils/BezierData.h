#pragma once

#include "engine/core/Geometry.h"

#include <array>

/// A cubic Bezier curve and a place on it.
struct BezierData {
    BezierData() = default;
    BezierData(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) : points{p0, p1, p2, p3} {}

    /// The point at `t`.
    [[nodiscard]] engine::Vec2 getValue() const { return pointAt(t); }
    void getValue(float& x, float& y) const;
    [[nodiscard]] engine::Vec2 pointAt(float where) const;
    /// Measured along twenty chords.
    [[nodiscard]] float getLength() const;

    void shift(float dx, float dy);
    /// Moves each control point that fraction of the way to the other curve's.
    void lerp(const BezierData& other, float fraction);
    /// Moves each control point towards the other curve's by at most `distance`.
    void lerpByDistance(const BezierData& other, float distance);

    std::array<engine::Vec2, 4> points{};
    float t = 0.f;
};
