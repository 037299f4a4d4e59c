#pragma once

#include "display/gui/notifications/BaseNotificationProvider.h"
#include "social/FriendBonus.h"
#include "social/SocialNotification.h"

class Achievement;

/// Friends who have beaten the player. A record waits until the player has answered it.
class FriendNotificationProvider : public QueueProvider<SocialNotification> {
public:
    FriendNotificationProvider();

    void initMessage(int index, int order) override;
    /// A simulated friend behind the record saves itself without it.
    void remove(const SocialNotification& notification) override;
    [[nodiscard]] std::vector<SocialNotification> getFriendNotificationsForBot(const std::string& botId) const;

protected:
    [[nodiscard]] BaseNotificationMessage* createNotification() const override;
    [[nodiscard]] bool hasTheSameInQueue(const SocialNotification& notification) const override;
};

/// Achievements that have been reached and not yet announced.
class AchievementNotificationProvider : public QueueProvider<const Achievement*> {
public:
    AchievementNotificationProvider();

    void initMessage(int index, int order) override;

protected:
    [[nodiscard]] BaseNotificationMessage* createNotification() const override;
};

/// Bonuses that friends have granted and the player has not seen.
class BonusNotificationProvider : public QueueProvider<FriendBonus> {
public:
    BonusNotificationProvider();

    void initMessage(int index, int order) override;
    /// A simulated friend's bonus replaces its earlier one.
    bool tryAddNotification(const FriendBonus& bonus) override;

protected:
    [[nodiscard]] BaseNotificationMessage* createNotification() const override;
};

/// The free gift, offered at the end of a run. Its record is a number of coins, and at most one waits.
class PrizeNotificationProvider : public QueueProvider<int> {
public:
    PrizeNotificationProvider();

    void initMessage(int index, int order) override;
    [[nodiscard]] bool canShow(const GameScene* scene) const override;

protected:
    [[nodiscard]] BaseNotificationMessage* createNotification() const override;
    [[nodiscard]] bool hasTheSameInQueue(const int& /*coins*/) const override { return !m_queue.empty(); }
};
