/*
 * Shows a sprite frame as one textured quad. Choosing a picture by name, file or texture ends in
 * setSpriteFrame(SpriteFrame*), which keeps the frame, the material's texture and the content size
 * in step and rebuilds the patch. Flipping rebuilds it too, so draw() only has to queue what is
 * stored.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

Sprite* Sprite::createFromFile(std::string_view file)
{
    Sprite* sprite = create();
    // If loading yields null, the caller still gets a sprite, without a frame and with size zero.
    sprite->setTexture(textures().load(file));
    return sprite;
}

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view frameName) : Sprite()
{
    setSpriteFrame(frameName);
}

void Sprite::setSpriteFrame(std::string_view frameName)
{
    // When the lookup yields null, the current picture stays.
    if (SpriteFrame* frame = spriteFrames().get(frameName))
        setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    m_material.texture = frame ? frame->getTexture() : nullptr;
    setContentSize(frame ? frame->getSize() : Size{});
    updatePatch();
}

std::string_view Sprite::getFrameName() const
{
    return m_frame ? m_frame->getName() : std::string_view();
}

void Sprite::setTexture(Texture* texture)
{
    Ref<SpriteFrame> frame;
    // Pixels become design units: at a factor of 2, a texture of 200 by 100 gives a sprite of 100
    // by 50.
    if (texture)
        frame = Ref<SpriteFrame>::make(texture, texture->getPixelSize().toSize() / view().getContentScaleFactor());
    setSpriteFrame(frame.get());
}

void Sprite::setFlippedX(bool flipped)
{
    m_flippedX = flipped;
    updatePatch();
}

void Sprite::setFlippedY(bool flipped)
{
    m_flippedY = flipped;
    updatePatch();
}

void Sprite::setProgram(Program* program)
{
    if (program == getProgram())
        return;
    m_material.program = program;
    // Uniform locations belong to one program, so the old values mean nothing to another.
    m_material.uniforms.clear();
}

void Sprite::setUniform(const Uniform& uniform)
{
    auto& uniforms = m_material.uniforms;
    // Keeps one entry per location; a later value replaces the earlier one.
    if (const auto found = std::ranges::find(uniforms, uniform.location, &Uniform::location); found != uniforms.end())
        *found = uniform;
    else
        uniforms.push_back(uniform);
}

void Sprite::updatePatch()
{
    if (!m_frame)
        return;
    // Starts again from the frame's unflipped patch, so repeated calls do not add up.
    m_patch = m_frame->getPatch();
    if (m_flippedX) {
        // The patch may be smaller than the frame, so its offset is mirrored too: in a frame 100
        // wide, a patch from 10 to 70 moves to 30. Swapping the texture coordinates mirrors the
        // picture itself.
        m_patch.rect.x = m_frame->getSize().width - m_patch.rect.right();
        std::swap(m_patch.uvBottomLeft.x, m_patch.uvTopRight.x);
    }
    if (m_flippedY) {
        m_patch.rect.y = m_frame->getSize().height - m_patch.rect.top();
        std::swap(m_patch.uvBottomLeft.y, m_patch.uvTopRight.y);
    }
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    if (m_frame)
        renderer.addQuad(m_material, m_patch, state.transform, state.color);
}

} // namespace engine
