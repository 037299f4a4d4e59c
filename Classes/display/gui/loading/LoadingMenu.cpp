/*
 * Lays out the loading screen once and afterwards changes nothing but the visible part of the bar.
 * The bar's picture hangs under a clipping node, and setProgress() redraws the shape that clips
 * it. addBar() makes that shape and measures the bar, so it must run before the first
 * setProgress().
 */
#include "display/gui/loading/LoadingMenu.h"

#include "display/gui/Widgets.h"
#include "display/gui/loading/LoadingLayout.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;
using widgets::onScreen;

namespace {

constexpr float BACKGROUND_OVERHANG = 10.f;
constexpr float SHOWN_AT_START = 0.1f;

} // namespace

LoadingMenu::LoadingMenu() : GameScene("LoadingMenu", 0, ZOrder::END_ANIMATION + 333'000)
{
    addBackground();
    addChild(widgets::sprite("load_logo.png", {.scale = 1.15f, .position = onScreen(0.5f, 0.8f)}));
    addChild(widgets::label("Loading...", LoadingLayout::CAPTION));
    addBar();
    addChild(
        widgets::sprite("loading_sheep.png", {.scale = 1.2f, .rotation = 47.f, .position = onScreen(0.5f, 0.39f)}));
}

void LoadingMenu::addBackground()
{
    Sprite* background = addChild(widgets::sprite("Loading back.png", {.position = onScreen(0.5f, 0.5f)}));
    const Size size = background->getContentSize();
    if (size.height <= 0.f)
        return;

    // Fits the height first and falls back to the width if that leaves a gap. For a 500 x 1000
    // picture on a 640 x 1000 screen, 1.01 gives a width of 505, so 650 / 500 = 1.3 is used.
    const float byHeight = (screenHeight + BACKGROUND_OVERHANG) / size.height;
    background->setScale(size.width * byHeight < screenWidth ? (screenWidth + BACKGROUND_OVERHANG) / size.width
                                                             : byHeight);
}

void LoadingMenu::addBar()
{
    Sprite* bar = widgets::sprite("loading bar.png", {.anchor = Vec2{0, 0}, .scale = LoadingLayout::BAR_SCALE});
    m_barSize = bar->getContentSize() * LoadingLayout::BAR_SCALE;
    m_clipShape = DrawNode::create();

    const Vec2 corner{(screenWidth - m_barSize.width) / 2.f, LoadingLayout::BAR_Y};
    addChild(widgets::place(ClippingNode::create(m_clipShape), {.scale = {1.f, 1.3f}, .position = corner}))
        ->addChild(bar);
}

void LoadingMenu::setProgress(float progress)
{
    m_progress = progress;
    // Progress 0 shows 0.1 of the bar, 0.5 shows 0.55, and 1 or more shows all of it; m_progress
    // keeps the value as given.
    const float shown = std::min(progress, 1.f) * (1.f - SHOWN_AT_START) + SHOWN_AT_START;
    m_clipShape->clear();
    m_clipShape->drawSolidRect({0, 0}, {shown * m_barSize.width, 4.f * m_barSize.height});
}

void LoadingMenu::show()
{
    GameScene::show();
    setProgress(0.f);
}
