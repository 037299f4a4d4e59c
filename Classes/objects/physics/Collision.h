#pragma once

#include "objects/physics/vPoint.h"

#include <optional>
#include <span>

class vPolygon;

/// How two bodies overlap.
struct CollisionData {
    const vPolygon* first = nullptr;
    const vPolygon* second = nullptr;
    float overlap = 0.f;    ///< The shortest way apart...
    vPoint axis;            ///< ...and its direction, of unit length.
    bool contained = false; ///< One body lies wholly inside the other.
};

/// Collision tests between convex bodies.
namespace Collision {

/// Whether the bounding boxes overlap.
[[nodiscard]] bool checkSAP(const vPolygon& a, const vPolygon& b);

/// The separating-axis test on the edges of `a`. Bodies collide when it also finds no gap with their roles changed;
/// `flip` is for that second call, and puts the bodies in the result back in the first call's order.
[[nodiscard]] std::optional<CollisionData> checkPolygonsForSAT(const vPolygon* a, const vPolygon* b, bool flip);

/// The unit normal of the edge that starts at a point.
[[nodiscard]] vPoint getAxisNormal(std::span<const vPoint> points, size_t index);

[[nodiscard]] float vectorDotProduct(vPoint a, vPoint b);

} // namespace Collision
