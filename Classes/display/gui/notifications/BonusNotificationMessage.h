#pragma once

#include "display/gui/notifications/AnimatedNotificationMessage.h"
#include "social/FriendBonus.h"

class Avatar;
namespace engine {
class RichText;
}

/// The banner that says how a friend took being beaten by the player: with a bonus, or without.
class BonusNotificationMessage : public AnimatedNotificationMessage {
public:
    BonusNotificationMessage();

    void init(const FriendBonus& bonus, int order);
    void update(float dt) override;

private:
    void fillTexts();
    void confirm();

    FriendBonus m_bonus;
    Avatar* m_avatar;
    engine::RichText* m_text;
    engine::RichText* m_hint;
};
