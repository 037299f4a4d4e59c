#pragma once

#include "display/gui/notifications/NotificationTypes.h"
#include "engine/scene/Node.h"
#include "social/SocialEvent.h"

/// One visible notification. It is made once for its provider's pool and prepared again for every record it shows;
/// it is shown for as long as it is attached to the overlay. Messages of a layer form a column and make room for,
/// or close up after, each other.
class BaseNotificationMessage : public engine::Node {
public:
    /// The id of the next message to be made.
    static inline int freeId = 0;

    void update(float dt) override;

    /// Sends the message off to the left (-1) or right (1). With `push` the messages below it move up.
    void hide(int direction, bool push);
    /// Takes it off the screen at once.
    void kill();

    [[nodiscard]] bool isInClickArea(engine::Vec2 point) const;
    /// Does nothing unless the kind of message has a use for a tap.
    virtual void clickCallback() {}

    [[nodiscard]] bool isShown() const { return getParent() != nullptr; }
    [[nodiscard]] bool isHiding() const { return m_hiding; }
    [[nodiscard]] float getHeight() const { return m_shape.height; }

protected:
    struct Shape {
        NotificationMessageLayer layer;
        float height;
        float spacing;     ///< The gap to the next message.
        float hideDelayMs; ///< How long the messages below wait before they close up.
    };

    static constexpr float HALF = 0.5f;

    BaseNotificationMessage(NotificationMessageType type, Shape shape);

    /// Attaches the message and reports it, with `details` added to the event.
    void attachAndReport(SocialEvent::Parameters details);
    /// Starts the way out, at the end of which the message kills itself.
    virtual void leave(int direction) = 0;
    /// Moves the messages below this one by `distance`.
    void pushNextMessages(float distance, float delayMs);

    /// "menuSession" and "messageId", which every event of a message carries.
    [[nodiscard]] SocialEvent::Parameters eventParameters() const;
    /// An event with the message's id as its value and its type among the parameters.
    void reportMessageEvent(std::string name, std::string category, std::string action,
                            SocialEvent::Parameters details = {}) const;

    [[nodiscard]] int getId() const { return m_id; }
    [[nodiscard]] float getStride() const { return m_shape.height + m_shape.spacing; }

    engine::Vec2 m_place; ///< Tweened, and given to the node every frame.
    float m_targetY = 0.f;
    bool m_moving = false;
    float m_clickBottomFactor = -HALF; ///< Where the click area ends below, in heights from the centre.

private:
    void push(float distance, float delayMs);

    NotificationMessageType m_type;
    Shape m_shape;
    int m_id = freeId++;
    bool m_hiding = false;
};
