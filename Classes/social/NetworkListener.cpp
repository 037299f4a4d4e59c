/*
 * Receives the social plugin's callbacks and sorts them. Logins, API answers, share results and
 * successful invitations are posted to the main thread, where they reach the owner's handlers or
 * Sharing; the others end in the log.
 */
#include "social/NetworkListener.h"

#include "engine/core/Log.h"
#include "social/Sharing.h"

using engine::log;

NetworkListener::NetworkListener(platform::SocialPlugin& network, Handlers handlers)
    : m_network(network), m_handlers(std::move(handlers))
{}

NetworkListener::~NetworkListener()
{
    // Unregisters while the members still exist, so that the plugin is not left with a pointer to
    // a destroyed listener.
    m_network.setListener(nullptr);
}

void NetworkListener::onLogin(bool success, const std::string& message)
{
    // The message is copied because the work runs later, when the reference may have expired.
    // Capturing `this` relies on m_mainThread dropping work that outlives the listener.
    m_mainThread.post([this, success, message] { m_handlers.onLogin(success, message); });
}

void NetworkListener::onAPI(const std::string& tag, const std::string& text)
{
    log("Facebook onAPI: %s, %s", tag.c_str(), text.c_str());
    m_mainThread.post([this, tag, text] { m_handlers.onAPI(tag, text); });
}

void NetworkListener::onSharedSuccess(const std::string& message)
{
    m_mainThread.post([message] { Sharing::onSharedSuccess(message); });
}

void NetworkListener::onSharedFailed(const std::string& message)
{
    m_mainThread.post([message] { Sharing::onSharedFailed(message); });
}

void NetworkListener::onSharedCancel()
{
    m_mainThread.post(Sharing::onSharedCancel);
}

void NetworkListener::onInviteFriendsResult(bool ok, const std::string& message)
{
    log("Facebook onInviteFriendsResult %d %s", ok, message.c_str());
    // A failed invitation goes no further than the log. The handler itself is copied into the
    // posted work.
    if (ok)
        m_mainThread.post(m_handlers.onInvited);
}

void NetworkListener::onPermission(bool granted, const std::string& message)
{
    log("Facebook onPermission: %d, %s", granted, message.c_str());
}

void NetworkListener::onFetchFriends(bool ok, const std::string& message)
{
    log("Facebook onFetchFriends: %d, %s", ok, message.c_str());
}

void NetworkListener::onRequestInvitableFriends(const std::string& friends)
{
    log("Facebook onRequestInvitableFriends: %s", friends.c_str());
}

void NetworkListener::onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message)
{
    log("Facebook onInviteFriendsWithInviteIdsResult: %d, %s", ok, message.c_str());
}

void NetworkListener::onGetUserInfo(const std::string& user)
{
    log("Facebook onGetUserInfo: %s", user.c_str());
}
