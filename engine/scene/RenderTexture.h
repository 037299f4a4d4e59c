#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace engine {

class Image;
class RenderTarget;

/// A sprite whose picture is drawn by the game. The picture covers (0, 0) to the size in design units and is
/// stored the same way up as a loaded one, so it never needs flipping.
class RenderTexture : public Sprite {
public:
    /// As sharp as the screen.
    [[nodiscard]] static RenderTexture* create(Size size);
    [[nodiscard]] static RenderTexture* create(Size size, PixelSize pixels)
    {
        return make<RenderTexture>(size, pixels);
    }
    RenderTexture(Size size, PixelSize pixels);

    /// Clears the picture and draws the subtrees into it in order, each placed by its own position as if the
    /// picture were its parent. During the scene walk this is queued in its place; at any other time it is done at
    /// once.
    void capture(std::initializer_list<Node*> nodes, Color background = Color::TRANSPARENT);
    /// Copies the top of the picture into the block `place` of another texture, which is as large as that part of
    /// the picture. Queued like capture().
    void copyTo(Texture& destination, const PixelRect& place) const;

    /// The pixels as they stand, with premultiplied alpha.
    [[nodiscard]] Image readImage() const;
    /// Writes a PNG or JPEG, by the path's extension, without alpha.
    [[nodiscard]] bool saveToFile(const std::string& path) const;

private:
    Ref<RenderTarget> m_target;
    Size m_size;
};

} // namespace engine
