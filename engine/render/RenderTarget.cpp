/*
 * Ties a texture to a framebuffer, and reads or copies from whichever framebuffer is bound at the
 * time. Construction leaves the new framebuffer bound.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace engine {

RenderTarget::RenderTarget(Texture* texture) : m_texture(texture)
{
    glGenFramebuffers(1, &m_framebuffer);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getHandle(), 0);
}

RenderTarget::~RenderTarget()
{
    // GL skips the name 0, so a target that never got a stencil buffer needs no check.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
}

void RenderTarget::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void RenderTarget::requireStencil()
{
    if (m_stencil != 0)
        return;
    // The stencil buffer takes the texture's size, as GLES2 wants all attachments equally large.
    const auto [width, height] = m_texture->getPixelSize();
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

Image readBoundFramebuffer(PixelSize size)
{
    Image image(size);
    // Rows of four-byte pixels meet GL's default pack alignment of 4, so they arrive without
    // padding.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

void copyBoundFramebuffer(Texture& destination, const PixelRect& place)
{
    glBindTexture(GL_TEXTURE_2D, destination.getHandle());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, 0, 0, place.width, place.height);
}

} // namespace engine
