/*
 * Puts a short text and an OK button on an acknowledge popup, and logs when it is shown and
 * hidden. prepareToHide reaches beyond the popup: it locks the spin wheel for a moment before the
 * base class goes on with the closing.
 */
#include "display/gui/popups/LocalNotificationWarning.h"

#include "display/gui/Widgets.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Log.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

namespace {

constexpr float WHEEL_LOCK_SECONDS = 0.1f;

} // namespace

LocalNotificationWarning::LocalNotificationWarning()
    : AcknowledgePopup("LocalNotificationWarning", 6, ZOrder::END_ANIMATION + 400'000, 0.8f)
{
    constexpr float TEXT_SCALE = 0.78f;
    panel()->addChild(widgets::sprite("result.png", {.scale = {1.2f, 1.f}}));
    // The line height is divided by the text scale, so that a smaller scale does not draw the
    // lines closer: 52 / (0.78 * 1.2) is about 55.6.
    panel()->addChild(widgets::label("Award reminder added! You may disable it in settings",
                                     {.lineHeight = 52 / (TEXT_SCALE * 1.2f),
                                      .maxWidth = 0.52f * GameUtils::screenWidth,
                                      .scale = TEXT_SCALE,
                                      .position = {0, 65}}));
    addOkButton({0, -85}, 0.8f);
}

void LocalNotificationWarning::show()
{
    AcknowledgePopup::show();
    engine::log("notification warning SHOW");
}

void LocalNotificationWarning::hide()
{
    AcknowledgePopup::hide();
    engine::log("notification warning HIDE");
}

void LocalNotificationWarning::prepareToHide()
{
    // The tap that closes the notice must not also spin the wheel under it.
    if (!isClosing())
        SpinWheel::instance->lockRotation(WHEEL_LOCK_SECONDS);
    AcknowledgePopup::prepareToHide();
}

void LocalNotificationWarning::hideCallback()
{
    engine::log("notification warning hideCallback");
    AcknowledgePopup::hideCallback();
}

void LocalNotificationWarning::onBackPress(engine::Key key)
{
    // The back key goes through prepareToHide too, so this way out also locks the wheel.
    if (takesBackKey(key, "prepareToHide"))
        prepareToHide();
}
