/*
 * Shows the countdown to the next gift as a node that springs up from below the screen. The tween
 * from rise() changes just m_y, and refresh() copies it to the node, so refresh() must be called
 * every frame for the movement to show.
 */
#include "display/gui/result/GiftTimer.h"

#include "display/gui/Widgets.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "tween/Animate.h"
#include "upgrade/PrizeManager.h"

namespace {

constexpr float HIDDEN_Y = -165.f;
constexpr float SHOWN_Y = 78.75f;

} // namespace

GiftTimer::GiftTimer() : m_y(HIDDEN_Y)
{
    widgets::place(this, {.scale = 0.9f, .position = widgets::onScreen(0.5f, 0) + engine::Vec2{0, m_y}});
    addChild(widgets::label("Next free gift in", {.font = 0, .scale = 0.825f, .position = {0, 27}}));
    m_countdown = addChild(widgets::label("00:00:00", {.scale = 0.84f, .position = {0, -9}}));
}

void GiftTimer::rise()
{
    animate(this, 750, Ease::ElasticOut).to(m_y, SHOWN_Y).after(650);
}

void GiftTimer::refresh(bool giftOffered)
{
    setPositionY(m_y);
    setVisible(!giftOffered && NotificationMenu::instance->getIsNotActive());
    m_countdown->setText(PrizeManager::instance->getText());
}
