#pragma once

#include "display/gui/notifications/BaseNotificationMessage.h"

class AnimatedNode;
namespace engine {
class Sprite;
}

/// A banner: it swings in from the right edge, and a tap folds a hint out from under it.
/// Kinds of banner fill face() and hintPanel().
class AnimatedNotificationMessage : public BaseNotificationMessage {
public:
    void update(float dt) override;
    void clickCallback() override;

    void showInfo();
    void hideInfo();
    [[nodiscard]] bool isHintOpen() const { return m_hintOpen; }

protected:
    enum class Skin { Daily, Overall, Bonus };

    AnimatedNotificationMessage(NotificationMessageType type, Skin skin);

    /// Takes the `order`th place of the column and waits for its turn to swing in.
    void init(int order, SocialEvent::Parameters details);
    void leave(int direction) override;
    [[nodiscard]] virtual bool hintAllowed() const { return true; }

    void setSkin(Skin skin);
    /// Whether the banner has swung in and its animation stands still.
    [[nodiscard]] bool isAtRest() const;

    /// The banner itself; its origin is the middle of its right end.
    [[nodiscard]] engine::Node& face() const;
    /// The panel that folds out; its origin is its top left corner.
    [[nodiscard]] engine::Node& hintPanel() const;
    /// The tab that says there is a hint.
    [[nodiscard]] engine::Sprite& hintTab() const { return *m_hintTab; }

private:
    AnimatedNode* m_animation;
    engine::Sprite* m_hintTab;
    float m_showDelay = -1.f;
    bool m_hintOpen = false;
};
