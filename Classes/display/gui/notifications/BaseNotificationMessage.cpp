/*
 * Carries a notification through its showings: attaching it to its layer's node makes it shown,
 * hide() starts the way out, and kill() detaches it so that the pool can use it again. Movement
 * goes through m_place, which tweens change and update() copies to the node. Messages of a layer
 * reach each other through NotificationMenu::instance, so the overlay must exist before one is
 * attached or pushes others.
 */
#include "display/gui/notifications/BaseNotificationMessage.h"

#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "tween/Animate.h"

BaseNotificationMessage::BaseNotificationMessage(NotificationMessageType type, Shape shape)
    : m_type(type), m_shape(shape)
{}

void BaseNotificationMessage::attachAndReport(SocialEvent::Parameters details)
{
    NotificationMenu::instance->layerNode(m_shape.layer).addChild(this);
    m_hiding = false;
    reportMessageEvent("Show Notification Message", "Notification", "Show", std::move(details));
}

void BaseNotificationMessage::update(float /*dt*/)
{
    setPosition(m_place);
    m_moving = tweener().hasTweensOf(this);
}

void BaseNotificationMessage::hide(int direction, bool push)
{
    // A repeated call stops here, so one showing reports one close and moves the messages below
    // only once.
    if (m_hiding || !isShown())
        return;

    reportMessageEvent("Close Notification", "Notifications", "Close");
    m_hiding = true;
    if (push)
        pushNextMessages(getStride(), m_shape.hideDelayMs);
    tweener().killTweensOf(this);
    leave(direction);
}

void BaseNotificationMessage::kill()
{
    m_hiding = false;
    tweener().killTweensOf(this);
    removeFromParent();
}

void BaseNotificationMessage::pushNextMessages(float distance, float delayMs)
{
    constexpr float SAME_PLACE = 5.f;
    for (BaseNotificationMessage* other : NotificationMenu::instance->messages(m_shape.layer)) {
        // One that is leaving keeps the tween that takes it off the screen.
        if (other->isShown() && !other->m_hiding && other->m_place.y < m_place.y - SAME_PLACE)
            other->push(distance, delayMs);
    }
}

void BaseNotificationMessage::push(float distance, float delayMs)
{
    // The target is summed apart from m_place, so a push that interrupts another loses no
    // distance: at y 40 on the way to 100, a push by 80 leads to 180, not 120.
    m_targetY += distance;
    tweener().killTweensOf(this);
    animate(this, 500, Ease::ElasticOut).to(m_place.y, m_targetY).after(delayMs);
}

bool BaseNotificationMessage::isInClickArea(engine::Vec2 point) const
{
    // Only the height is tested, so the area spans the whole row: a height of 100 with the default
    // factor gives -50 to 50 around the centre.
    const float y = point.y - convertToWorldSpace({}).y;
    return isShown() && y >= m_shape.height * m_clickBottomFactor && y <= m_shape.height * HALF;
}

SocialEvent::Parameters BaseNotificationMessage::eventParameters() const
{
    return {{"menuSession", MainMenu::instance->getMenuSession()}, {"messageId", m_id}};
}

void BaseNotificationMessage::reportMessageEvent(std::string name, std::string category, std::string action,
                                                 SocialEvent::Parameters details) const
{
    details.merge(eventParameters());
    details.emplace("type", static_cast<int>(m_type));
    reportEvent(std::move(name), std::move(category), std::move(action), m_id, std::move(details));
}
