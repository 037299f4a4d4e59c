#pragma once

#include <cmath>

namespace engine {

/// A point or a direction. The origin is bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Of length 1; the zero vector stays as it is.
    [[nodiscard]] Vec2 normalized() const { return length() > 0 ? *this / length() : *this; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 p) const
    {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// A block of pixels, counted from the top-left corner as pictures and windows do.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// An affine map: (a, b) is the image of the x axis, (c, d) that of the y axis.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the four mapped corners.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    /// A collapsed map has no inverse; it yields one that sends every point far away.
    [[nodiscard]] Transform inverse() const;

    /// Maps by `inner` first and by this afterwards.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
};

} // namespace engine
