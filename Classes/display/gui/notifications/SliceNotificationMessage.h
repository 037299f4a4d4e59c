#pragma once

#include "display/gui/notifications/BaseNotificationMessage.h"

namespace engine {
class Label;
}

/// A strip with a line or two of text. It drops in at the top of the screen, pushing earlier strips down,
/// and leaves to the side.
class SliceNotificationMessage : public BaseNotificationMessage {
public:
    static constexpr float HEIGHT = 100.f;
    static constexpr float SPACING = 6.f;

protected:
    explicit SliceNotificationMessage(NotificationMessageType type);

    /// Strips prepared together arrive a second apart, by their `order`.
    void init(const std::string& text, int order, SocialEvent::Parameters details);
    void leave(int direction) override;

private:
    engine::Label* m_label;
};
