#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Solid rectangles, kept until cleared. The node's own colour and opacity apply on top of theirs.
class DrawNode : public Node {
public:
    [[nodiscard]] static DrawNode* create() { return make<DrawNode>(); }

    /// Between two opposite corners, in any order.
    void drawSolidRect(Vec2 from, Vec2 to, Color color = Color::WHITE);
    void clear() { m_shapes.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Shape {
        Rect rect;
        Color color;
    };

    std::vector<Shape> m_shapes;
};

} // namespace engine
