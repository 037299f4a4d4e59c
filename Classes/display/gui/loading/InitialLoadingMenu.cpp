/*
 * Builds the splash once, back to front: a white ground, a backdrop stretched over the screen, and
 * an emblem four fifths of the screen wide.
 */
#include "display/gui/loading/InitialLoadingMenu.h"

#include "display/gui/Widgets.h"
#include "utils/GameUtils.h"

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;
using widgets::onScreen;

InitialLoadingMenu::InitialLoadingMenu()
{
    addChild(ColorLayer::create(Color::WHITE));

    Sprite* backdrop = addChild(widgets::sprite("splash_screen.png", {.position = onScreen(0.5f, 0.5f)}));
    widgets::stretch(*backdrop, {screenWidth, screenHeight});

    Sprite* emblem = addChild(widgets::sprite("splash_large.png", {.position = onScreen(0.5f, 0.53f)}));
    widgets::stretch(*emblem, {0.8f * screenWidth, screenHeight});
    // Takes the height's scale from the width's, so the emblem keeps its proportions.
    emblem->setScale(emblem->getScaleX());
}
