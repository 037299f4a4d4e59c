/*
 * Keeps a body's points as made and as turned, with a position and a bounding box beside them.
 * Each change ends in updateBounds, so the box is always current for collision tests.
 */
#include "objects/physics/vPolygon.h"

#include <algorithm>

// The world points copy the member, not the parameter, which has been moved from by then; this
// relies on the order of declaration.
vPolygon::vPolygon(std::vector<vPoint> points, bool flag)
    : m_localPoints(std::move(points)), m_worldPoints(m_localPoints), m_flag(flag)
{
    updateBounds();
}

void vPolygon::update(float x, float y)
{
    m_position = {x, y};
    updateBounds();
}

void vPolygon::rotate(float radians, float sin, float cos)
{
    // A true sine or cosine of -1 also lands here, so the angle must be right even when both are
    // passed.
    if (sin == UNKNOWN || cos == UNKNOWN) {
        sin = std::sin(radians);
        cos = std::cos(radians);
    }
    // Starting again from the local points keeps rounding errors from piling up over many turns.
    m_worldPoints = m_localPoints;
    for (vPoint& point : m_worldPoints)
        point.rotateBy(sin, cos);
    updateBounds();
}

void vPolygon::shift(float dx, float dy)
{
    // The next rotate rebuilds the world points from the local ones, so a shift of the world
    // points alone would be lost.
    for (std::vector<vPoint>* points : {&m_localPoints, &m_worldPoints}) {
        for (vPoint& point : *points)
            point = {point.x + dx, point.y + dy};
    }
    updateBounds();
}

bool vPolygon::testPointAABB(vPoint point) const
{
    return point.x > m_bounds.minX && point.x < m_bounds.maxX && point.y > m_bounds.minY && point.y < m_bounds.maxY;
}

void vPolygon::updateBounds()
{
    // Without the reset the box could only grow.
    m_bounds = {};
    for (const vPoint& point : m_worldPoints) {
        const float x = point.x + m_position.x;
        const float y = point.y + m_position.y;
        m_bounds = {std::min(m_bounds.minX, x), std::max(m_bounds.maxX, x), std::min(m_bounds.minY, y),
                    std::max(m_bounds.maxY, y)};
    }
}

vRectangle::vRectangle(vPoint centre, float halfWidth, float halfHeight, bool flag)
    : vPolygon({{centre.x - halfWidth, centre.y - halfHeight},
                {centre.x + halfWidth, centre.y - halfHeight},
                {centre.x + halfWidth, centre.y + halfHeight},
                {centre.x - halfWidth, centre.y + halfHeight}},
               flag)
{}

vRectangle vRectangle::fromTopLeftCorner(vPoint corner, float width, float height, bool flag)
{
    // A corner at (10, 50) with size 20 by 30 becomes (10, 20), and the centre (20, 35).
    return fromBottomLeftCorner({corner.x, corner.y - height}, width, height, flag);
}

vRectangle vRectangle::fromBottomLeftCorner(vPoint corner, float width, float height, bool flag)
{
    return {{corner.x + width / 2.f, corner.y + height / 2.f}, width / 2.f, height / 2.f, flag};
}
