#pragma once

#include "display/fx/ShakeManager.h"
#include "engine/scene/Node.h"

/// The same state, drawn that much further along the screen.
[[nodiscard]] inline engine::DrawState shifted(const engine::DrawState& state, engine::Vec2 shift)
{
    return {engine::Transform{.tx = shift.x, .ty = shift.y} * state.transform, state.color};
}

/// A child of the level that is drawn where it stands while the level shakes: the HUD, and the pictures that fill
/// the screen and would bare its edge.
template <typename NodeType>
class Steady : public NodeType {
public:
    using NodeType::NodeType;

    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override
    {
        NodeType::visit(renderer, shifted(parent, -ShakeManager::instance->getShift()));
    }
};
