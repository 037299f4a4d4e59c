#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The GL framebuffer through which a texture is drawn on or read.
class RenderTarget : public RefCounted {
public:
    explicit RenderTarget(PixelSize size) : RenderTarget(Ref<Texture>::make(size).get()) {}
    explicit RenderTarget(Texture* texture);
    ~RenderTarget() override;

    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    void bind() const;
    /// Most targets never clip, so the stencil buffer is made on demand. The target must be bound.
    void requireStencil();

private:
    Ref<Texture> m_texture;
    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
};

/// The pixels in GL's order: a texture's from its top row, the window's from its bottom row.
[[nodiscard]] Image readBoundFramebuffer(PixelSize size);
/// Copies the first rows of a texture's framebuffer, as many as `place` holds, into that block of `destination`.
void copyBoundFramebuffer(Texture& destination, const PixelRect& place);

} // namespace engine
