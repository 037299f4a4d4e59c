/*
 * Builds a still cover for the whole screen: tile, caption, bar and a tinted sheep, with no state
 * to update afterwards.
 */
#include "display/gui/loading/ShareLoadingMenu.h"

#include "display/gui/Widgets.h"
#include "display/gui/loading/LoadingLayout.h"
#include "utils/GameUtils.h"

namespace {

constexpr TintData SILHOUETTE{.r = 0.f, .g = 18.f, .b = 28.f, .p = 0.85f};

} // namespace

ShareLoadingMenu::ShareLoadingMenu()
{
    widgets::coverScreen(*addChild(widgets::sprite("loading_tile.png")));
    addChild(widgets::label("Sharing results...", LoadingLayout::CAPTION));
    // No clipping node here, unlike in LoadingMenu: the bar stands complete from the start.
    addChild(widgets::sprite("loading bar.png", {.scale = LoadingLayout::BAR_SCALE,
                                                 .position = {GameUtils::screenWidth / 2.f, LoadingLayout::BAR_Y}}));
    addChild(widgets::tintSprite("loading_sheep.png", {.scale = 2.f, .position = widgets::onScreen(0.5f, 0.6f)}))
        ->setTint(SILHOUETTE);
}
