#pragma once

#include "engine/text/Font.h"

namespace engine {

class Image;

/// The textures that rasterised glyphs are packed into, shelf by shelf. All fonts share them,
/// so that neighbouring labels share a draw call.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIDE = 1024;

    /// Stores a premultiplied image, which is to be drawn over `placement`.
    [[nodiscard]] GlyphPicture add(const Image& image, const Rect& placement);

private:
    struct Shelf {
        Ref<Texture> page;
        int top;
        int height;
        int usedWidth = 0;
    };

    Shelf& shelfFor(PixelSize size);

    std::vector<Shelf> m_shelves;
};

} // namespace engine
