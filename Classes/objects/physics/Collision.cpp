/*
 * Looks for a gap between two convex bodies by casting both onto the edge normals of the first.
 * The cheap box test comes first; after it, a single axis with a gap ends the search, and
 * otherwise the axis of least overlap becomes the result.
 */
#include "objects/physics/Collision.h"

#include "objects/physics/vPolygon.h"

#include <algorithm>
#include <limits>

namespace {

struct Shadow {
    // Starts inside out, so the first point sets both ends.
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();

    bool covers(const Shadow& other) const { return min <= other.min && max >= other.max; }
};

Shadow project(const vPolygon& polygon, vPoint axis)
{
    // Projection is linear, so adding the position's share once equals moving each point first.
    const float offset = Collision::vectorDotProduct(polygon.getPosition(), axis);
    Shadow shadow;
    for (const vPoint& point : polygon.getWorldPoints()) {
        const float along = Collision::vectorDotProduct(point, axis) + offset;
        shadow = {std::min(shadow.min, along), std::max(shadow.max, along)};
    }
    return shadow;
}

} // namespace

bool Collision::checkSAP(const vPolygon& a, const vPolygon& b)
{
    const vPolygon::Bounds& p = a.getBounds();
    const vPolygon::Bounds& q = b.getBounds();
    // Boxes that just touch count as overlapping. The inside-out box of a body without points
    // fails here, so such a body never reaches the edge loop.
    return p.minX <= q.maxX && q.minX <= p.maxX && p.minY <= q.maxY && q.minY <= p.maxY;
}

std::optional<CollisionData> Collision::checkPolygonsForSAT(const vPolygon* a, const vPolygon* b, bool flip)
{
    if (!a || !b || !checkSAP(*a, *b))
        return std::nullopt;

    CollisionData result{.first = flip ? b : a, .second = flip ? a : b, .overlap = std::numeric_limits<float>::max()};
    bool aCoversB = true;
    bool bCoversA = true;
    for (size_t edge = 0; edge < a->getWorldPoints().size(); ++edge) {
        const vPoint axis = getAxisNormal(a->getWorldPoints(), edge);
        const Shadow ofA = project(*a, axis);
        const Shadow ofB = project(*b, axis);
        // Shadows 0 to 10 and 8 to 15 overlap by 2; if the second began at 12, the result would be
        // -2, a gap.
        const float overlap = std::min(ofA.max - ofB.min, ofB.max - ofA.min);
        if (overlap < 0.f)
            return std::nullopt;

        if (overlap < result.overlap) {
            result.overlap = overlap;
            result.axis = axis;
        }
        // One body contains the other only if it does so on every axis tested, so one failure is
        // final.
        aCoversB = aCoversB && ofA.covers(ofB);
        bCoversA = bCoversA && ofB.covers(ofA);
    }
    result.contained = aCoversB || bCoversA;
    return result;
}

vPoint Collision::getAxisNormal(std::span<const vPoint> points, size_t index)
{
    // The remainder joins the last point to the first. An edge from (0, 0) to (4, 0) gives the
    // normal (0, 1).
    const vPoint from = points[index];
    const vPoint to = points[(index + 1) % points.size()];
    vPoint normal{from.y - to.y, to.x - from.x};
    normal.normalize(1.f);
    return normal;
}

float Collision::vectorDotProduct(vPoint a, vPoint b)
{
    return a.x * b.x + a.y * b.y;
}
