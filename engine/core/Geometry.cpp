/*
 * Combines rectangles by their edges, and maps rectangles and inverts maps by their coefficients.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

namespace {

Rect between(float left, float bottom, float right, float top)
{
    return {left, bottom, right - left, top - bottom};
}

} // namespace

Rect Rect::united(const Rect& other) const
{
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(top(), other.top()));
}

Rect Rect::intersected(const Rect& other) const
{
    const Rect overlap = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                 std::min(top(), other.top()));
    // Rectangles that only share an edge, such as x 0 to 10 and 10 to 20, overlap with width 0 and
    // yield the zero rectangle.
    return overlap.isEmpty() ? Rect{} : overlap;
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 center = apply(rect.center());
    // Absolute values add up the reach of both sides. A quarter turn (a 0, b 1, c -1, d 0) makes a
    // 4 by 2 rectangle 2 wide and 4 high.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::inverse() const
{
    constexpr float FAR_AWAY = 1e9f;
    const float determinant = a * d - b * c;
    // Avoids dividing by zero; only the shift is left, so every point lands on the same spot.
    if (determinant == 0)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
