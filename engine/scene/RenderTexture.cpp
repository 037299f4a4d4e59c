/*
 * Makes an off-screen picture usable as a sprite. The constructor creates the target and shows its
 * texture through a sprite frame of the design size. capture() and copyTo() each open a surface on
 * that target, queue their work and close it again, so beginSurface() and endSurface() must stay
 * paired.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

RenderTexture* RenderTexture::create(Size size)
{
    const auto toPixels = [](float units) {
        // At 2 pixels per unit, 100.3 units give 201 pixels. The lower limit gives even an empty
        // size one pixel.
        return std::clamp(static_cast<int>(std::lround(units * view().getPixelsPerUnit())), 1, Image::MAX_SIDE);
    };
    return create(size, {toPixels(size.width), toPixels(size.height)});
}

RenderTexture::RenderTexture(Size size, PixelSize pixels) : m_target(Ref<RenderTarget>::make(pixels)), m_size(size)
{
    setSpriteFrame(Ref<SpriteFrame>::make(m_target->getTexture(), size).get());
    // Capturing no nodes just clears the picture to transparent.
    capture({});
}

void RenderTexture::capture(std::initializer_list<Node*> nodes, Color background)
{
    const auto [width, height] = m_target->getTexture()->getPixelSize();
    Renderer& target = renderer();
    target.beginSurface({m_target, {0, 0, width, height}, m_size}, background);
    // The default state replaces that of the real ancestors, whose placement and colour do not
    // apply here.
    for (Node* node : nodes)
        node->visit(target, {});
    target.endSurface();
}

void RenderTexture::copyTo(Texture& destination, const PixelRect& place) const
{
    const auto [width, height] = m_target->getTexture()->getPixelSize();
    Renderer& target = renderer();
    target.beginSurface({m_target, {0, 0, width, height}, m_size});
    // The command may run after this function returns, so it holds its own reference to the
    // destination.
    target.addCustomCommand([copy = Ref<Texture>(&destination), place] { copyBoundFramebuffer(*copy, place); });
    target.endSurface();
}

Image RenderTexture::readImage() const
{
    return m_target->getTexture()->readImage();
}

bool RenderTexture::saveToFile(const std::string& path) const
{
    return readImage().save(path);
}

} // namespace engine
