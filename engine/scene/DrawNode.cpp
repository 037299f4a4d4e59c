/*
 * Stores solid rectangles and queues one quad for each, in order of adding, at every draw.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, Color color)
{
    // Corners (5, 1) and (2, 3) give x 2, y 1, width 3, height 2.
    const Rect rect{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
    m_shapes.push_back({rect, color});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state)
{
    for (const Shape& shape : m_shapes)
        renderer.addQuad({}, {.rect = shape.rect}, state.transform, shape.color * state.color);
}

} // namespace engine
