#pragma once

#include "objects/physics/vPoint.h"

#include <limits>
#include <vector>

/// A convex body that moves with a game object. Its world points are turned but not yet moved: add the position.
class vPolygon {
public:
    /// An axis-aligned box; inside out while it holds nothing.
    struct Bounds {
        float minX = std::numeric_limits<float>::max();
        float maxX = std::numeric_limits<float>::lowest();
        float minY = std::numeric_limits<float>::max();
        float maxY = std::numeric_limits<float>::lowest();
    };

    /// Passed for a sine or cosine that the caller does not have at hand.
    static constexpr float UNKNOWN = -1.f;

    explicit vPolygon(std::vector<vPoint> points, bool flag = false);
    virtual ~vPolygon() = default;

    /// Moves the body to a position.
    void update(float x, float y);

    /// Turns the body to an angle, counted from how it was made.
    void rotate(float radians, float sin = UNKNOWN, float cos = UNKNOWN);

    /// Moves the points relative to the position.
    void shift(float dx, float dy);

    /// Whether a point is strictly inside the bounding box.
    [[nodiscard]] bool testPointAABB(vPoint point) const;

    [[nodiscard]] const std::vector<vPoint>& getWorldPoints() const { return m_worldPoints; }
    [[nodiscard]] vPoint getPosition() const { return m_position; }
    [[nodiscard]] const Bounds& getBounds() const { return m_bounds; }
    [[nodiscard]] bool getFlag() const { return m_flag; }

private:
    void updateBounds();

    std::vector<vPoint> m_localPoints;
    std::vector<vPoint> m_worldPoints;
    vPoint m_position;
    Bounds m_bounds;
    bool m_flag;
};

/// A rectangular body.
class vRectangle : public vPolygon {
public:
    vRectangle(vPoint centre, float halfWidth, float halfHeight, bool flag = false);

    [[nodiscard]] static vRectangle fromTopLeftCorner(vPoint corner, float width, float height, bool flag = false);
    [[nodiscard]] static vRectangle fromBottomLeftCorner(vPoint corner, float width, float height, bool flag = false);
};
