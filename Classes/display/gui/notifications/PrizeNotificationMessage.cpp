/*
 * Builds the free gift's banner and starts hiding it in the same call that prepares it. init()
 * raises the shared activeCount, hands the coins to the base class as an event parameter, clears
 * the saved permission for another such banner, and ends in confirm(), which hides it towards a
 * random side. leave() lowers the count, so each init() needs exactly one leave() to keep it true.
 */
#include "display/gui/notifications/PrizeNotificationMessage.h"

#include "display/gui/Widgets.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float BUTTON_SCALE = 2.f / 3;
constexpr float PULSE_SPEED = 0.9f;
constexpr float LARGEST_PULSE = 1.25f;

Sprite* icon(const char* frame, float width, Vec2 position)
{
    Sprite* sprite = widgets::sprite(frame, {.position = position, .z = 1});
    // Fits the width and keeps the proportions: a picture 208 wide asked for at 104 is halved. The
    // floor of 1 avoids a division by zero.
    sprite->setScale(width / std::max(sprite->getContentSize().width, 1.f));
    return sprite;
}

} // namespace

PrizeNotificationMessage::PrizeNotificationMessage()
    : AnimatedNotificationMessage(NotificationMessageType::Prize, Skin::Bonus)
{
    face().addChild(icon("present.png", 104, {-570, 6}));
    face().addChild(widgets::label("Your free gift is", {.scale = 49.5f / 60, .position = {-385, 6}, .z = 1}));
    face().addChild(widgets::label("+1", {.outlined = true, .color = {255, 211, 41}, .position = {-232, 6}, .z = 1}));
    face().addChild(icon("wheel token0001.png", 64, {-172, 6}));

    MenuItem* yes = widgets::button("button yes small.png", [this] { confirm(); }, {.scale = BUTTON_SCALE});
    face().addChild(widgets::menu({yes}, {-80, 9}, 1));
    m_yesButton = yes;
}

void PrizeNotificationMessage::init(int coins, int order)
{
    ++activeCount;
    AnimatedNotificationMessage::init(order, {{"coinsAward", coins}});
    m_place.y = getHeight() * HALF;
    SaveManager::instance->saveInt("canHavePrizeNotification", 0);
    confirm();
}

void PrizeNotificationMessage::update(float dt)
{
    AnimatedNotificationMessage::update(dt);
    m_pulse += m_pulseDirection * PULSE_SPEED * dt;
    // Only the bound ahead is tested, so a frame that overshoots turns the pulse once instead of
    // flipping it again while it is still outside.
    if (m_pulseDirection > 0 ? m_pulse > LARGEST_PULSE : m_pulse < 1.f)
        m_pulseDirection = -m_pulseDirection;
    m_yesButton->setScale(m_pulse * BUTTON_SCALE);
}

void PrizeNotificationMessage::leave(int direction)
{
    AnimatedNotificationMessage::leave(direction);
    --activeCount;
}

void PrizeNotificationMessage::confirm()
{
    hide(GameUtils::randomSign(), true);
}
