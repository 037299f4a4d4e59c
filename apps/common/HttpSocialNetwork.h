#pragma once

#include "engine/core/Lifetime.h"
#include "platform/SocialPlugin.h"

#include <functional>

namespace engine {
struct HttpResponse;
}

/// A social network at a plain web address, for hosts without a network's own plug-in. A graph request is a GET of
/// that address plus the path and parameters, and a login succeeds when "/me" answers with an id. It has no dialogs,
/// so shares and invitations fail. Without an address, so does everything else.
class HttpSocialNetwork : public platform::SocialPlugin {
public:
    explicit HttpSocialNetwork(std::string address);

    /// Does nothing: no login is kept between starts.
    void init() override {}
    void setListener(platform::SocialListener* listener) override;

    [[nodiscard]] bool isLoggedIn() override { return !m_userId.empty(); }
    [[nodiscard]] std::string getUserId() override { return m_userId; }
    void login() override;
    void requestReadPermissions(const std::vector<std::string>& permissions) override;

    void api(const std::string& path, const std::string& method, const Parameters& parameters,
             const std::string& tag) override;
    void openShareDialog(const platform::SocialShare& share) override;
    void inviteFriends(const std::string& appLink, const std::string& previewImageUrl) override;

private:
    /// The handler runs only while the present listener is still set.
    void get(const std::string& path, const Parameters& parameters,
             std::function<void(const engine::HttpResponse&)> handler);

    std::string m_address;
    std::string m_userId;
    platform::SocialListener* m_listener = nullptr;
    engine::Lifetime m_listening;
};
