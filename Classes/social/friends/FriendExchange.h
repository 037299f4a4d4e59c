#pragma once

#include "social/SocialNotification.h"
#include "social/friends/BonusList.h"
#include "social/web/WebService.h"

class FriendList;
class NetworkLogin;
class PlayerAccount;

/// What passes between friends through the web service: the news that a score was beaten, and the bonuses that the
/// answer to it grants both ways. What arrives goes to the notifications overlay.
class FriendExchange {
public:
    FriendExchange(WebService& service, const NetworkLogin& login, const PlayerAccount& account,
                   const FriendList& friends);

    /// Asks for notifications when it is time to, and lets the bonuses age.
    void update(float dt);
    void onRegistered();

    /// Tells the friends whom this score has beaten.
    void sendNotifications(int score);
    void receiveNotifications();
    /// Liking shares a small bonus; disliking takes a big one and gives nothing.
    void answer(const SocialNotification& notification, bool like);

    void updateBonuses();
    void clearBonuses() { m_bonuses = {}; }
    [[nodiscard]] bool isUpdatingBonuses() const { return m_bonusesPending; }
    [[nodiscard]] const BonusList& bonuses() const { return m_bonuses; }

private:
    /// The receive timer does not run out until somebody sets it again.
    static constexpr float PARKED = 1e10f;

    void onNotificationReceiveResponse(const std::string& body);
    void removeNotification(const SocialNotification& notification);
    void sendBonus(const std::string& sender, const std::string& receiver, int type, int bonus);
    void onBonusesUpdated(const std::string& body);

    WebService& m_service;
    const NetworkLogin& m_login;
    const PlayerAccount& m_account;
    const FriendList& m_friends;

    float m_receiveTimer = PARKED;
    BonusList m_bonuses;
    bool m_bonusesPending = false;
};
