/*
 * Evaluates a cubic Bezier curve from its four control points and moves those points in place, by
 * one offset or towards another curve. All of it works on the same array, so a shift or lerp
 * changes what the next evaluation returns, while the stored place `t` stays as it was.
 */
#include "utils/BezierData.h"

using engine::Vec2;

namespace {

constexpr int CHORD_COUNT = 20;

} // namespace

void BezierData::getValue(float& x, float& y) const
{
    const Vec2 point = getValue();
    x = point.x;
    y = point.y;
}

Vec2 BezierData::pointAt(float where) const
{
    const float rest = 1.f - where;
    return points[0] * (rest * rest * rest) + points[1] * (3.f * rest * rest * where) +
           points[2] * (3.f * rest * where * where) + points[3] * (where * where * where);
}

float BezierData::getLength() const
{
    float length = 0.f;
    Vec2 previous = points[0];
    for (int chord = 1; chord <= CHORD_COUNT; ++chord) {
        const Vec2 next = pointAt(static_cast<float>(chord) / CHORD_COUNT);
        length += previous.distanceTo(next);
        previous = next;
    }
    return length;
}

void BezierData::shift(float dx, float dy)
{
    for (Vec2& point : points)
        point += {dx, dy};
}

void BezierData::lerp(const BezierData& other, float fraction)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] += (other.points[i] - points[i]) * fraction;
}

void BezierData::lerpByDistance(const BezierData& other, float distance)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 way = other.points[i] - points[i];
        const float length = way.length();
        // With a `distance` of 5, a way of length 20 is scaled by 0.25, and one of length 3 is
        // taken whole, so a point lands on its target without overshooting.
        points[i] += length > distance && length > 0.f ? way * (distance / length) : way;
    }
}
