/*
 * Shows part of a full-size picture through a stencil, a rectangle redrawn from the left edge at
 * each change of progress.
 */
#include "display/gui/parameters/ParameterBar.h"

#include "display/gui/Widgets.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

#include <algorithm>

using namespace engine;

ParameterBar::ParameterBar(bool green) : m_stencil(DrawNode::create())
{
    Sprite* picture = widgets::sprite(green ? "green progressbar.png" : "red progressbar.png", {.anchor = Vec2{}});
    addChild(ClippingNode::create(m_stencil))->addChild(picture);
    m_width = picture->getBoundingBox().width;
    setProgress(0);
}

void ParameterBar::setProgress(float progress)
{
    constexpr float REACH = 100.f;
    m_progress = std::clamp(progress, 0.f, 1.f);
    m_stencil->clear();
    // A picture 200 wide at progress 0.25 shows its first 50 units, so m_width must be measured
    // beforehand.
    m_stencil->drawSolidRect({0, REACH}, {m_progress * m_width, -REACH});
}
