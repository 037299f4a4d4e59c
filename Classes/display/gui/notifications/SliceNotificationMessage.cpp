/*
 * Builds a strip nearly as wide as the screen, drops it in from above and slides it off to one
 * side. The constructor lays out the panels and an empty label; init() reports the message, sets
 * its text and starts the arrival. leave() calls kill() only when the slide has ended, so the
 * strip stays alive while it is still moving.
 */
#include "display/gui/notifications/SliceNotificationMessage.h"

#include "display/gui/Widgets.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr float ARRIVAL_INTERVAL_MS = 1000.f;
constexpr float TOP_MARGIN = 75.f;
constexpr float TEXT_SCALE = 0.825f;
constexpr float SLICE_SCALE = 2.f / 3;

NineSlice* background(const char* frame, float width, float x, float opacity, int z)
{
    // Dividing by the scale cancels it, so the strip keeps its height of 100 while its borders
    // shrink: it is built 150 high and drawn at two thirds.
    return widgets::panel(frame, Size{width, SliceNotificationMessage::HEIGHT} / SLICE_SCALE,
                          {.scale = SLICE_SCALE, .position = {x, 0}, .opacity = opacity, .z = z});
}

} // namespace

SliceNotificationMessage::SliceNotificationMessage(NotificationMessageType type)
    : BaseNotificationMessage(type, {.layer = NotificationMessageLayer::Strips, .height = HEIGHT, .spacing = SPACING})
{
    const float middle = 0.5f * screenWidth;
    const float width = 0.97f * screenWidth - 36;
    const float innerWidth = 0.7f * screenWidth + 5;
    // The shift lines up the right edges of both dark panels. On a screen 1000 wide they measure
    // 934 and 705, and moving the inner one by 114.5 makes both end at 967.
    addChild(background("black 9slice.png", innerWidth, middle + 0.5f * (width - innerWidth), 204, -10));
    addChild(background("black 9slice.png", width, middle, 204, 0));
    addChild(background("strip trim.png", width, middle, 255, 1));
    m_label = addChild(widgets::label("", {.font = 0,
                                           .lineHeight = 30 / TEXT_SCALE,
                                           .maxWidth = 434,
                                           .align = TextAlign::Left,
                                           .scale = TEXT_SCALE,
                                           .position = {250, 0},
                                           .z = 31}));
}

void SliceNotificationMessage::init(const std::string& text, int order, SocialEvent::Parameters details)
{
    attachAndReport(std::move(details));
    m_label->setText(text);

    m_place = {0, screenHeight + 1.2f * HEIGHT};
    m_targetY = screenHeight - TOP_MARGIN - 0.5f * getStride();
    animate(this, 500, Ease::ElasticOut)
        .to(m_place.y, m_targetY)
        .after(static_cast<float>(order) * ARRIVAL_INTERVAL_MS)
        .onDelayEnd([this] { pushNextMessages(-getStride(), 0.f); });
    update(0.f);
}

void SliceNotificationMessage::leave(int direction)
{
    animate(this, 300, Ease::CircOut).to(m_place.x, static_cast<float>(direction) * screenWidth).then([this] {
        kill();
    });
}
