#pragma once

/// A range of numbers. `min` may exceed `max`: several ranges of the configuration run downwards.
struct MinMaxData {
    float min = 0.f;
    float max = 0.f;

    /// The point `t` of the way from `min` to `max`; `t` is not clamped.
    [[nodiscard]] float getValue(float t) const { return min + t * (max - min); }
    /// A uniform draw from the smaller bound up to, but not including, the larger.
    [[nodiscard]] float getValue() const;
};
