/*
 * Gives the renderer two callbacks, one that visits the stencil in this node's space and one that
 * visits the node itself.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const DrawState& parent)
{
    if (!isVisible())
        return;
    const DrawState stencilState{drawStateUnder(parent).transform};
    renderer.clip([&] { m_stencil->visit(renderer, stencilState); }, [&] { Node::visit(renderer, parent); });
}

} // namespace engine
