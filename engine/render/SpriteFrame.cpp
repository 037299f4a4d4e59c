/*
 * Maps parts of a picture to texture coordinates, allowing for a trimmed border. Both constructors
 * set up the patch that stretch() later cuts from.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

/// The point that lies in `to` as `point` lies in `from`.
Vec2 remap(Vec2 point, const Rect& from, const Rect& to)
{
    return {to.x + (point.x - from.x) * to.width / from.width, to.y + (point.y - from.y) * to.height / from.height};
}

} // namespace

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect pixels, Size size, Rect stored)
    : m_name(std::move(name)), m_texture(texture), m_size(size)
{
    // Pixel rows count downwards, so the bottom corner gets the larger v. In a texture 256 high, a
    // frame at y = 64 and 32 high has v = 0.375 at the bottom and 0.25 at the top.
    const Size whole = texture->getPixelSize().toSize();
    m_patch = {stored,
               {pixels.x / whole.width, (pixels.y + pixels.height) / whole.height},
               {pixels.right() / whole.width, pixels.y / whole.height}};
}

SpriteFrame::SpriteFrame(Texture* texture, Size size)
    : m_texture(texture), m_size(size), m_patch{{0, 0, size.width, size.height}, {0, 1}, {1, 0}}
{}

Patch SpriteFrame::stretch(const Rect& source, const Rect& destination) const
{
    // Only the stored part is drawn, so a source that reaches into the trimmed border fills less
    // than the destination.
    const Rect stored = source.intersected(m_patch.rect);
    if (stored.isEmpty())
        return {};

    const Vec2 topRight{stored.right(), stored.top()};
    const Vec2 from = remap(stored.origin(), source, destination);
    const Vec2 extent = remap(topRight, source, destination) - from;
    const Vec2 uvExtent = m_patch.uvTopRight - m_patch.uvBottomLeft;
    // The height is negative here, as v falls towards the top; remap() only scales by it.
    const Rect uv{m_patch.uvBottomLeft.x, m_patch.uvBottomLeft.y, uvExtent.x, uvExtent.y};
    return {{from.x, from.y, extent.x, extent.y},
            remap(stored.origin(), m_patch.rect, uv),
            remap(topRight, m_patch.rect, uv)};
}

} // namespace engine
