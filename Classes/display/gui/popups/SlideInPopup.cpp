/*
 * Brings a board with a button menu in from above the screen and takes it out again, by tweening
 * m_panelY and m_dimmerAlpha, which Popup::update passes on to the nodes. close leaves the menu
 * layer through trueHide when its tween has ended, not before.
 */
#include "display/gui/popups/SlideInPopup.h"

#include "display/gui/Widgets.h"
#include "display/gui/popups/PopupBoard.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr int DEPTH = ZOrder::END_ANIMATION + 10'000'000;
constexpr float DIMMING = 0.7f;
constexpr float PARKING_DISTANCE = 300.f;
constexpr float REST_LIFT = 50.f;
constexpr float SLIDE_IN_MS = 500.f;
constexpr float DIM_MS = 300.f;
constexpr float SLIDE_OUT_MS = 300.f;
/// The middle of the wide button's face, above its lip and shadow.
constexpr Vec2 CAPTION_POSITION{135, 45};

} // namespace

SlideInPopup::SlideInPopup(const std::string& name, int layer, const Board& board)
    : Popup(name, layer, DEPTH, DIMMING), m_restHeight(board.restHeight)
{
    panel()->addChild(createPopupBoard({GameUtils::screenWidth - board.margin, board.height}, {0, board.y}));
    m_buttons = panel()->addChild(widgets::menu({}, {0, 26}, 10'000));
}

void SlideInPopup::show()
{
    Popup::show();
    // Parking comes first: it gives the tweens their starting values, and stops a slide out that
    // may still be under way from working against the new slide in.
    parkAboveScreen(PARKING_DISTANCE);
    // With the default share of 0.5, a screen 1000 high gives a resting height of 550.
    const float restY = GameUtils::screenHeight * m_restHeight + REST_LIFT;
    animate(this, SLIDE_IN_MS, Ease::ElasticOut).to(m_panelY, restY).inRealTime();
    animate(this, DIM_MS).to(m_dimmerAlpha, 1.f).inRealTime();
}

void SlideInPopup::close()
{
    // The slide in may still be running, and would go on pulling the panel to its resting place
    // while the new tween takes it away.
    tweener().killTweensOf(this);
    animate(this, SLIDE_OUT_MS)
        .to(m_panelY, GameUtils::screenHeight + PARKING_DISTANCE)
        .to(m_dimmerAlpha, 0.f)
        .inRealTime()
        .then([this] { trueHide(); });
}

void SlideInPopup::onBackPress(Key key)
{
    if (takesBackKey(key, "close"))
        close();
}

MenuItem* SlideInPopup::addChoice(std::string_view caption, float y, float scale, MenuItem::Callback action)
{
    MenuItem* button = widgets::button("Like game2.png", std::move(action), {.scale = scale, .position = {0, y}});
    widgets::withCaption(button, caption, {.scale = 0.89f, .position = CAPTION_POSITION, .z = 2000});
    return m_buttons->addChild(button);
}

void SlideInPopup::addDismissal(std::string_view caption, Vec2 position)
{
    MenuItem* button =
        widgets::button("Like game2.png", [this] { close(); }, {.pressed = 0.35f, .scale = 0.9f, .position = position});
    widgets::withCaption(button, caption, {.color = {56, 46, 39}, .scale = 0.8f, .position = CAPTION_POSITION});
    m_buttons->addChild(button);
}

MenuItem* SlideInPopup::addCloseCross(Vec2 position, float scale)
{
    return m_buttons->addChild(
        widgets::button("spin cross0001.png", [this] { close(); }, {.scale = scale, .position = position}));
}

void SlideInPopup::addHiddenCloseCross(float scale)
{
    addCloseCross({-6, 45}, scale)->setVisible(false);
}
