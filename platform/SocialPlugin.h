#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

/// Hears the social network's answers. Every call may come from any thread.
class SocialListener {
public:
    virtual ~SocialListener() = default;

    virtual void onLogin(bool success, const std::string& message) = 0;
    virtual void onPermission(bool granted, const std::string& message) = 0;
    /// The answer to a graph request: JSON text, which holds "error_message" when the request failed.
    virtual void onAPI(const std::string& tag, const std::string& text) = 0;

    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;

    // Answers to requests that a plug-in may make on its own; the game asks for none of them.
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::string& friends) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
    virtual void onGetUserInfo(const std::string& user) = 0;
};

/// What the social network's share dialog opens with.
struct SocialShare {
    enum class Kind { None, Link, Picture };

    Kind kind = Kind::None;
    std::string link;
    std::string title;
    std::string text;
    std::string image;
};

/// The social network that the player logs in to. Requests return at once and are answered through the listener.
class SocialPlugin {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~SocialPlugin() = default;

    virtual void init() = 0;
    /// Once this returns, the previous listener is never called again. Null is allowed.
    virtual void setListener(SocialListener* listener) = 0;

    [[nodiscard]] virtual bool isLoggedIn() = 0;
    /// Empty when the plug-in does not know it.
    [[nodiscard]] virtual std::string getUserId() = 0;
    virtual void login() = 0;
    virtual void requestReadPermissions(const std::vector<std::string>& permissions) = 0;

    /// A graph request; its answer comes back under the same tag.
    virtual void api(const std::string& path, const std::string& method, const Parameters& parameters,
                     const std::string& tag) = 0;
    virtual void openShareDialog(const SocialShare& share) = 0;
    virtual void inviteFriends(const std::string& appLink, const std::string& previewImageUrl) = 0;
};

} // namespace platform
