#pragma once

#include "platform/SocialPlugin.h"
#include "social/FriendData.h"

#include <string>
#include <vector>

class NetworkLogin;
class WebService;

/// The player's friends: their ids from the social network, their names, scores and presence from the web service.
class FriendList {
public:
    static constexpr const char* FRIENDS_TAG = "obtainFriendsInfo";
    /// As many as the network is asked for.
    static constexpr std::size_t MAX_FRIENDS = 5000;

    FriendList(WebService& service, platform::SocialPlugin& network, const NetworkLogin& login);

    /// Asks who is online once a minute.
    void update(float dt);

    void obtainFriendsInfo();
    /// Adds the friends that the answer lists and asks for the rest of their data. False when it holds no list.
    [[nodiscard]] bool onFriendInfoObtained(const std::string& text);

    [[nodiscard]] const std::vector<FriendData>& all() const { return m_friends; }
    [[nodiscard]] std::vector<std::string> ids() const;
    [[nodiscard]] int onlineCount() const;
    [[nodiscard]] const FriendData& findOrFirst(const std::string& id) const;

private:
    static constexpr float ONLINE_POLL_SECONDS = 60.f;

    [[nodiscard]] bool canAsk() const;
    void obtainFriendScores();
    void obtainFriendOnline();

    WebService& m_service;
    platform::SocialPlugin& m_network;
    const NetworkLogin& m_login;

    std::vector<FriendData> m_friends;
    bool m_scoresPending = false;
    bool m_onlinePending = false;
    float m_onlinePollTimer = ONLINE_POLL_SECONDS;
};
