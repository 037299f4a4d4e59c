#pragma once

#include "display/fx/ShakeManager.h"
#include "engine/scene/Node.h"

/// A child of the level that is drawn where it stands while the level shakes: the HUD, and the pictures that fill
/// the screen and would bare its edge.
template <typename NodeType>
class Steady : public NodeType {
public:
    using NodeType::NodeType;

    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override
    {
        const engine::Vec2 shift = ShakeManager::instance->getShift();
        NodeType::visit(renderer, {engine::Transform{.tx = -shift.x, .ty = -shift.y} * parent.transform, parent.color});
    }
};
