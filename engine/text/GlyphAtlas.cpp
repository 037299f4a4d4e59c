/*
 * Packs images from left to right along shelves of textures, opening a shelf or a page when none
 * has room, and returns what is needed to draw each image.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

/// Shelf heights are rounded up to this, so that glyphs of about one size share shelves.
constexpr int SHELF_STEP = 8;

} // namespace

GlyphPicture GlyphAtlas::add(const Image& image, const Rect& placement)
{
    const auto [width, height] = image.getSize();
    if (width > PAGE_SIDE || height > PAGE_SIDE)
        return {};

    Shelf& shelf = shelfFor(image.getSize());
    // The old used width is the new image's left edge.
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    shelf.page->write(left, shelf.top, image);

    const Size size = image.getSize().toSize();
    const Rect pixels{static_cast<float>(left), static_cast<float>(shelf.top), size.width, size.height};
    return {{.texture = shelf.page}, SpriteFrame({}, shelf.page.get(), pixels, placement.size(), placement).getPatch()};
}

// The reference holds only until the next call, which may make the vector reallocate.
GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize size)
{
    // A height of 13 becomes 16, and 16 stays 16. PAGE_SIDE is a multiple of the step, so rounding
    // cannot push an accepted image beyond a page.
    const int height = (size.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.usedWidth + size.width <= PAGE_SIDE)
            return shelf;
    }

    const int top = m_shelves.empty() ? PAGE_SIDE : m_shelves.back().top + m_shelves.back().height;
    if (top + height <= PAGE_SIDE)
        return m_shelves.emplace_back(Shelf{m_shelves.back().page, top, height});
    return m_shelves.emplace_back(Shelf{Ref<Texture>::make(Image({PAGE_SIDE, PAGE_SIDE})), 0, height});
}

} // namespace engine
