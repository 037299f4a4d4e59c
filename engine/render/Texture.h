#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;

/// Premultiplied pixels on the GPU, always filtered linearly and clamped at the edges. Row 0 is the top.
class Texture : public RefCounted {
public:
    /// The image must already be premultiplied.
    explicit Texture(const Image& image);
    /// With undefined contents, for drawing into.
    explicit Texture(PixelSize size);
    ~Texture() override;

    /// Replaces the pixels whose top-left corner is (x, y).
    void write(int x, int y, const Image& image);
    [[nodiscard]] Image readImage();

    [[nodiscard]] PixelSize getPixelSize() const { return m_size; }
    [[nodiscard]] unsigned getHandle() const { return m_handle; }

    /// The memory of all textures that exist.
    [[nodiscard]] static std::size_t getTotalBytes();

private:
    Texture(PixelSize size, const void* pixels);

    PixelSize m_size;
    unsigned m_handle = 0;
};

} // namespace engine
