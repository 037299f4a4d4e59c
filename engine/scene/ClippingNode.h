#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil's geometry lies. The stencil is placed like a child but is
/// not one, and is never seen. Clipping nodes may be nested.
class ClippingNode : public Node {
public:
    [[nodiscard]] static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : m_stencil(stencil) {}

    [[nodiscard]] Node* getStencil() const { return m_stencil.get(); }

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    Ref<Node> m_stencil;
};

} // namespace engine
