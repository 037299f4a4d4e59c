/*
 * Each object here owns one GL texture, and totalBytes keeps a running sum of their sizes. The
 * public constructors delegate to the private one, which creates the handle, sets up RGBA storage
 * and adds to the sum; the destructor undoes both. The GL calls need a current context, and
 * creating or writing a texture leaves it bound to GL_TEXTURE_2D.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

std::size_t totalBytes = 0;

std::size_t bytesOf(PixelSize size)
{
    // sizeof comes first so that the whole product is computed in std::size_t, not int.
    return sizeof(Color) * size.width * size.height;
}

} // namespace

Texture::Texture(const Image& image) : Texture(image.getSize(), image.pixels().data()) {}

Texture::Texture(PixelSize size) : Texture(size, nullptr) {}

Texture::Texture(PixelSize size, const void* pixels) : m_size(size)
{
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    totalBytes += bytesOf(m_size);
}

Texture::~Texture()
{
    glDeleteTextures(1, &m_handle);
    totalBytes -= bytesOf(m_size);
}

void Texture::write(int x, int y, const Image& image)
{
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getSize().width, image.getSize().height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
}

Image Texture::readImage()
{
    // OpenGL ES 2 cannot read a texture back directly, so a temporary framebuffer is put around
    // it.
    const auto target = Ref<RenderTarget>::make(this);
    target->bind();
    return readBoundFramebuffer(m_size);
}

std::size_t Texture::getTotalBytes()
{
    return totalBytes;
}

} // namespace engine
