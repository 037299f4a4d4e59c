/*
 * Sets up nodes as large as the view and fills the coloured kind with one quad over its content
 * size.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer()
{
    setContentSize(view().getSize());
    setAnchorPoint({0.5f, 0.5f});
    setPositionedByCorner(true);
}

ColorLayer::ColorLayer(Color color)
{
    // setColor() leaves the opacity alone, so alpha needs its own call.
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    const Size size = getContentSize();
    renderer.addQuad({}, {.rect = {0, 0, size.width, size.height}}, state.transform, state.color);
}

} // namespace engine
