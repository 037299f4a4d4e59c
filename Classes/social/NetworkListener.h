/*
 * Links a social plugin to the callbacks of an owner. Construction only stores both; start()
 * registers the listener and the destructor removes it, so the plugin must outlive this object.
 */
#pragma once

#include "platform/SocialPlugin.h"
#include "social/MainThread.h"

#include <functional>

/// Takes the social network's answers on whichever thread they come, and passes them on in the main one.
class NetworkListener : private platform::SocialListener {
public:
    // The handlers are called without a check for being empty, and an empty std::function throws,
    // so set all three.
    struct Handlers {
        std::function<void(bool success, const std::string& message)> onLogin;
        std::function<void(const std::string& tag, const std::string& text)> onAPI;
        std::function<void()> onInvited;
    };

    NetworkListener(platform::SocialPlugin& network, Handlers handlers);
    ~NetworkListener() override;

    // Separate from the constructor, so the owner chooses when answers may begin to arrive.
    void start() { m_network.setListener(this); }

private:
    void onLogin(bool success, const std::string& message) override;
    void onAPI(const std::string& tag, const std::string& text) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;

    // These are only logged, which any thread may do.
    void onPermission(bool granted, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onRequestInvitableFriends(const std::string& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onGetUserInfo(const std::string& user) override;

    platform::SocialPlugin& m_network;
    Handlers m_handlers;
    // Declared last and so destroyed first, which cancels waiting work before the handlers it uses
    // are gone.
    MainThread m_mainThread;
};
