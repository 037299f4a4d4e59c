#pragma once

#include "display/gui/notifications/AnimatedNotificationMessage.h"

/// The banner of the free gift. It confirms itself as soon as it is prepared: the gift is taken through the result
/// screen's own button, and the message's work is to mark the gift as offered and to report it.
class PrizeNotificationMessage : public AnimatedNotificationMessage {
public:
    /// How many gift banners are up.
    static inline int activeCount = 0;

    PrizeNotificationMessage();

    void init(int coins, int order);
    void update(float dt) override;

protected:
    void leave(int direction) override;
    [[nodiscard]] bool hintAllowed() const override { return false; }

private:
    void confirm();

    engine::Node* m_yesButton = nullptr;
    float m_pulse = 1.f;
    float m_pulseDirection = 1.f;
};
