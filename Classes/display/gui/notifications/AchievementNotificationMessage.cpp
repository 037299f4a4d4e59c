/*
 * Builds the strip's button and icon once in the constructor, and lets init() fill in the
 * achievement, passing its text, order and event details to the base class. A tap hands the
 * achievement to NotificationMenu, sends the strip away and reports the press, so init() has to
 * come before the first tap.
 */
#include "display/gui/notifications/AchievementNotificationMessage.h"

#include "display/animation/TintAnimatedNode.h"
#include "display/gui/Widgets.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "upgrade/Achievement.h"

using namespace engine;

AchievementNotificationMessage::AchievementNotificationMessage()
    : SliceNotificationMessage(NotificationMessageType::Achievement),
      m_icon(TintAnimatedNode::create("achievement frames"))
{
    MenuItem* button =
        widgets::button("achive cell.png", [this] { clickCallback(); }, {.pressed = 0.f, .scale = 0.48f});
    const Size cell = button->getContentSize();
    // The animation serves as a set of still pictures: it is stopped here, and init() picks one by
    // the achievement's frame id.
    m_icon->stop();
    button->addChild(
        widgets::place(m_icon, {.scale = 1.9f, .position = {0.5f * cell.width, 0.55f * cell.height}, .z = 1}));
    addChild(widgets::menu({button}, {545, -5}, 21));
}

void AchievementNotificationMessage::init(const Achievement& achievement, int order)
{
    // Only the address is kept, so the achievement must outlive its use by the strip.
    m_achievement = &achievement;
    m_icon->setPartSkin("Layer 3", achievement.getFrameId());
    SliceNotificationMessage::init("Achievement unlocked: " + achievement.getDescription(), order,
                                   {{"achievementText", achievement.getDescription()},
                                    {"achievementName", achievement.getTitle()},
                                    {"achievementId", achievement.getFrameId()}});
}

void AchievementNotificationMessage::clickCallback()
{
    // A strip that is moving or on its way out ignores taps, so a second tap does not open the
    // screen or report again.
    if (isHiding() || m_moving)
        return;

    NotificationMenu::instance->onAchievementPress(m_achievement);
    hide(GameUtils::randomSign(), true);
    reportEvent("Press Achievement Notification", "Notification", "Press", getId(), eventParameters());
}
