/*
 * Builds the menu, restart and gift buttons as children of the result screen and places them anew
 * in each update(). They share one height, m_y, which rise() tweens, and the gift's visibility
 * decides how the other two look. The button callbacks hold the screen by reference, so it must
 * outlive them.
 */
#include "display/gui/result/ResultButtons.h"

#include "display/gui/NodePulsar.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/ButtonGlow.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/notifications/PrizeNotificationMessage.h"
#include "display/gui/result/ResultMenu.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float HIDDEN_Y = -250.f;
constexpr float SHOWN_Y = 40.f;
constexpr int BUTTON_Z = 100;
constexpr int GLOW_Z = 50;
constexpr float OPACITY_BESIDE_GIFT = 100.f;

bool isGiftMessageUp()
{
    // An overlay that is already hiding does not count, so the buttons return as soon as the
    // message starts to leave.
    const NotificationMenu& overlay = *NotificationMenu::instance;
    return overlay.getIsActive() && !overlay.isHiding() && PrizeNotificationMessage::activeCount > 0;
}

} // namespace

ResultButtons::ResultButtons(ResultMenu& screen) : m_screen(screen), m_y(HIDDEN_Y)
{
    m_menu = screen.addChild(MainMenuNewButton::create(NewButtonType::Menu, 0.84f), BUTTON_Z);
    m_menu->setCascadeOpacity(true);
    screen.addChild(m_menu->getGlow(), GLOW_Z);

    m_restart = widgets::button("gui-gui restart0001.png", [&screen] { screen.restartCallback(true); },
                                {.pressed = 0.3f, .scale = 0.65664f, .position = {225, 12}});
    m_restartPulsar = screen.addChild(NodePulsar::create({1.f, 1.15f}, 2.5f), BUTTON_Z);
    m_restartPulsar->addChild(widgets::menu({m_restart}));
    // Only a gift beats for attention.
    m_restartPulsar->pause();

    m_gift = widgets::button("wheel button.png", [&screen] { screen.prizeRestartCallback(); },
                             {.pressed = 0.3f, .scale = 0.9504f, .position = {0, 15}});
    m_giftPulsar = screen.addChild(NodePulsar::create({1.25f, 1.35f}, 6), BUTTON_Z);
    m_giftPulsar->addChild(widgets::menu({m_gift}));
    m_giftGlow = screen.addChild(ButtonGlow::create(2.7f), GLOW_Z);
}

void ResultButtons::rise(std::function<void()> onSetOff)
{
    // This class is not a node, so the tween is bound to m_lifetime instead.
    animate(m_lifetime, 750, Ease::ElasticOut).to(m_y, SHOWN_Y).after(300).onDelayEnd(std::move(onSetOff));
}

bool ResultButtons::isGiftVisible() const
{
    return m_gift->isVisible();
}

void ResultButtons::update(float dt)
{
    const bool shown = m_screen.isInCorner() && !isGiftMessageUp();
    // Has to come before the opacity is chosen: that and the menu's glow depend on whether the
    // gift is visible in this frame.
    updateGift(dt);
    const float opacity = isGiftVisible() ? OPACITY_BESIDE_GIFT : 255.f;

    m_restartPulsar->update(dt);
    // Raised, m_y is 40, which puts the restart button's pulsar at 50, the menu button at 5 and
    // the gift's pulsar at 60.
    m_restartPulsar->setPosition(GameUtils::screenWidth / 2, m_y + 10);
    m_restart->setVisible(shown);
    m_restart->setOpacity(opacity);

    m_menu->setPosition(110, m_y - 35);
    m_menu->setVisible(shown);
    m_menu->update(dt);
    m_menu->setVisible(shown);
    m_menu->setOpacity(opacity);
    // Comes after the menu button's own update(), so that the gift has the last word on this glow.
    if (isGiftVisible())
        m_menu->getGlow()->setVisible(false);
}

void ResultButtons::updateGift(float dt)
{
    const bool due = SaveManager::instance->getInt("hasFreeGift") != 0;
    m_gift->setVisible(due && !isGiftMessageUp());
    // Follows the gift being due, not being visible, so the beat goes on behind a gift message.
    // The glow further down also waits until the photo is in the corner.
    if (due)
        m_giftPulsar->resume();
    else
        m_giftPulsar->pause();
    m_giftPulsar->update(dt);
    m_giftPulsar->setPosition(GameUtils::screenWidth / 2, m_y + 20);

    m_giftGlow->setPosition(m_giftPulsar->getPosition());
    m_giftGlow->setVisible(isGiftVisible() && m_screen.isInCorner());
    m_giftGlow->update(dt);
}
