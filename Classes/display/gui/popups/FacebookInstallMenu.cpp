/*
 * Builds a slide-in popup from one wrapped text and a button that closes it; the motion and the
 * back key come from SlideInPopup.
 */
#include "display/gui/popups/FacebookInstallMenu.h"

#include "display/gui/Widgets.h"
#include "utils/GameUtils.h"

FacebookInstallMenu::FacebookInstallMenu() : SlideInPopup("FacebookInstallMenu", 2, {.margin = 180, .height = 255})
{
    panel()->addChild(widgets::label(
        "Install Facebook App to share your results to Facebook!",
        {.lineHeight = 67, .maxWidth = 0.69f * GameUtils::screenWidth, .scale = 0.7f, .position = {0, -10}}));
    buttons()->setPosition(170, 25);
    addDismissal("Continue", {-170, -140});
}
