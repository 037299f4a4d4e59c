/*
 * Shows a placeholder in a frame and swaps it for a picture once that can be found. showPicture()
 * stores the awaited source and looks at once; each later update() looks again until loadPicture()
 * reports that the search is over, which empties the source.
 */
#include "display/gui/Avatar.h"

#include "display/gui/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// "avatar frame.png" from edge to edge, and the picture that it is drawn around.
constexpr float FRAME_WIDTH = 167.f;
constexpr float FRAMED_WIDTH = 150.f;

} // namespace

Avatar::Avatar(const char* placeholder, float width)
    : m_placeholder(placeholder),
      m_placeholderWidth(width),
      m_picture(addChild(widgets::sprite(placeholder))),
      m_frame(addChild(widgets::sprite("avatar frame.png")))
{
    setCascadeOpacity(true);
    fitTo(width);
}

void Avatar::showPicture(std::string source, float width)
{
    m_picture->setSpriteFrame(m_placeholder);
    fitTo(m_placeholderWidth);
    m_awaitedSource = std::move(source);
    m_pictureWidth = width;
    update(0.f);
}

void Avatar::update(float /*dt*/)
{
    if (!m_awaitedSource.empty() && loadPicture())
        m_awaitedSource.clear();
}

bool Avatar::loadPicture()
{
    // Sprite frames take precedence over a file of the same name.
    if (SpriteFrame* frame = spriteFrames().find(m_awaitedSource)) {
        m_picture->setSpriteFrame(frame);
        fitTo(m_pictureWidth);
        return true;
    }
    if (!files().exists(m_awaitedSource))
        return false;

    engine::log("Avatar found! %s ", m_awaitedSource.c_str());
    if (Texture* texture = textures().load(m_awaitedSource)) {
        m_picture->setTexture(texture);
        fitTo(m_pictureWidth);
    }
    // True even if the texture failed to load: the search ends, and the placeholder stays.
    return true;
}

void Avatar::fitTo(float width)
{
    // A width of 83.5 gives a scale of 0.5, and so a picture of 75 by 75 inside the frame.
    const float scale = width / FRAME_WIDTH;
    // Squared, since a network may send any shape and the frame is for one.
    widgets::stretch(*m_picture, Size{FRAMED_WIDTH, FRAMED_WIDTH} * scale);
    m_frame->setScale(scale);
}
