#pragma once

#include "display/gui/notifications/AnimatedNotificationMessage.h"
#include "social/SocialNotification.h"

class Avatar;
namespace engine {
class Label;
class MenuItem;
class RichText;
} // namespace engine

/// The banner that says a friend has beaten the player, with the two ways of answering. Its hint explains what each
/// answer grants; the first one ever opens the hint by itself and pulses its buttons.
class LikeDislikeNotificationMessage : public AnimatedNotificationMessage {
public:
    LikeDislikeNotificationMessage();

    void init(const SocialNotification& notification, int order);
    void update(float dt) override;

private:
    void buildFace();
    void buildHint();
    void fillHint();
    void answer(bool like);
    void pulseButtons(float dt);

    SocialNotification m_notification;
    Avatar* m_avatar = nullptr;
    engine::Label* m_score = nullptr;
    engine::MenuItem* m_likeButton = nullptr;
    engine::MenuItem* m_dislikeButton = nullptr;
    engine::Label* m_beatenText = nullptr;
    engine::RichText* m_likeHint = nullptr;
    engine::RichText* m_dislikeHint = nullptr;

    bool m_hintDue = false;
    bool m_pulsing = false;
    float m_pulsePhase = 0.f;
};
