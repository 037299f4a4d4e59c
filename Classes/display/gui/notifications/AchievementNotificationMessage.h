#pragma once

#include "display/gui/notifications/SliceNotificationMessage.h"

class Achievement;
class AnimatedNode;

/// The strip that announces an achievement. A tap on it opens the achievements screen.
class AchievementNotificationMessage : public SliceNotificationMessage {
public:
    AchievementNotificationMessage();

    void init(const Achievement& achievement, int order);
    void clickCallback() override;

private:
    const Achievement* m_achievement = nullptr;
    AnimatedNode* m_icon;
};
