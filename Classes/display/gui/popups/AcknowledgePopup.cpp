/*
 * Slides a notice in from above the screen and sends it back the same way. show() clears the
 * closing flag, so the popup can be used again; prepareToHide() starts the way out, and
 * hideCallback() hides the popup once the panel is back above the screen.
 */
#include "display/gui/popups/AcknowledgePopup.h"

#include "display/gui/Widgets.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

namespace {

constexpr float PARKING_DISTANCE = 500.f;
constexpr float REST_HEIGHT = 0.6f;
constexpr float DIM_MS = 250.f;
constexpr float SLIDE_IN_MS = 550.f;
constexpr float SLIDE_OUT_MS = 350.f;

} // namespace

void AcknowledgePopup::show()
{
    Popup::show();
    m_closing = false;
    parkAboveScreen(PARKING_DISTANCE);
    animate(this, DIM_MS, Ease::CubicInOut).to(m_dimmerAlpha, 1.f).inRealTime();
    animate(this, SLIDE_IN_MS, Ease::ElasticOut).to(m_panelY, GameUtils::screenHeight * REST_HEIGHT).inRealTime();
}

void AcknowledgePopup::prepareToHide()
{
    // Sets the flag and tests its old value in one step. A second press during the slide out ends
    // here, so hideCallback() is scheduled once per showing.
    if (std::exchange(m_closing, true))
        return;
    animate(this, DIM_MS, Ease::CubicInOut).to(m_dimmerAlpha, 0.f).inRealTime();
    animate(this, SLIDE_OUT_MS, Ease::CubicInOut)
        .to(m_panelY, GameUtils::screenHeight + PARKING_DISTANCE)
        .inRealTime()
        .then([this] { hideCallback(); });
}

void AcknowledgePopup::hideCallback()
{
    trueHide();
}

void AcknowledgePopup::addOkButton(engine::Vec2 position, float scale)
{
    engine::MenuItem* ok =
        widgets::button("button yes.png", [this] { prepareToHide(); }, {.pressed = 0, .scale = scale});
    panel()->addChild(widgets::menu({ok}, position));
}
