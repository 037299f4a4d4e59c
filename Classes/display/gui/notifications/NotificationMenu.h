#pragma once

#include "display/gui/GameScene.h"
#include "display/gui/notifications/NotificationProviders.h"

#include <array>

class AnimatedNotificationMessage;
namespace engine {
class NineSlice;
}

/// The overlay of short messages over the main menu and the end of a run: strips for achievements, banners for
/// friends, their bonuses and the free gift. It decides how many of each fit, routes touches to them, and in a run
/// hides itself when the last has left. The menu manager shows it whenever needShow() says so.
class NotificationMenu : public GameScene {
public:
    static inline NotificationMenu* instance = nullptr;

    NotificationMenu();
    ~NotificationMenu() override;

    [[nodiscard]] bool needShow(const GameScene* scene = nullptr) const;
    void show() override;
    void update(float dt) override;
    /// Does nothing: the screen below answers the key.
    void onBackPress(engine::Key /*key*/) override {}
    void prepareToHide();
    [[nodiscard]] bool isHiding() const { return m_hiding; }

    [[nodiscard]] FriendNotificationProvider& friendProvider() { return m_friends; }
    [[nodiscard]] AchievementNotificationProvider& achievementProvider() { return m_achievements; }
    [[nodiscard]] BonusNotificationProvider& bonusProvider() { return m_bonuses; }
    [[nodiscard]] PrizeNotificationProvider& prizeProvider() { return m_prizes; }

    /// Whether the overlay is active and the point lies on one of its messages.
    [[nodiscard]] bool checkTouch(engine::Vec2 point) const;
    [[nodiscard]] int getActiveMessageCount() const;
    [[nodiscard]] int getActiveMessageCount(NotificationMessageLayer layer) const;
    [[nodiscard]] int getQueueMessageCount() const;
    /// Whether a banner has its hint open.
    [[nodiscard]] bool hasHintMessages() const;
    /// Sends every message off the screen.
    void hideMessages();
    /// Does nothing: the overlay shows only real records.
    void addFakeMessages() {}

    // For the messages.
    [[nodiscard]] engine::Node& layerNode(NotificationMessageLayer layer) const;
    [[nodiscard]] const std::vector<BaseNotificationMessage*>& messages(NotificationMessageLayer layer) const;
    void hideAllAnimInfos();
    [[nodiscard]] int getMaxAnimZ() const;
    void onLikePress(const SocialNotification& notification) { answer(notification, true); }
    void onDislikePress(const SocialNotification& notification) { answer(notification, false); }
    void onAchievementPress(const Achievement* achievement);

private:
    struct MessageLayer {
        engine::Node* node = nullptr;
        std::vector<BaseNotificationProvider*> providers;
        std::vector<BaseNotificationMessage*> messages;
    };

    [[nodiscard]] const MessageLayer& messageLayer(NotificationMessageLayer layer) const;
    [[nodiscard]] std::vector<AnimatedNotificationMessage*> banners() const;
    [[nodiscard]] BaseNotificationMessage* messageAt(engine::Vec2 point) const;
    void addProvider(BaseNotificationProvider& provider);
    void prepareMessages(const MessageLayer& layer);
    void updateBackdrop();
    void answer(const SocialNotification& notification, bool like);

    FriendNotificationProvider m_friends;
    AchievementNotificationProvider m_achievements;
    BonusNotificationProvider m_bonuses;
    PrizeNotificationProvider m_prizes;
    std::vector<BaseNotificationProvider*> m_providers;

    std::array<MessageLayer, 2> m_layers;
    std::vector<BaseNotificationMessage*> m_messages;
    engine::NineSlice* m_backdrop = nullptr;
    bool m_hiding = false;
    int m_mainMenuShowCount = -1; ///< The main menu's count of shows when the overlay last came up over it.
};
