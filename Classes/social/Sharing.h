#pragma once

#include "platform/Services.h"
#include "social/SListener.h"

#include <string>

/// Posts the result photo through the share plug-in or the social network's dialog, and reports how that went.
class Sharing {
public:
    explicit Sharing(const platform::Services& services);
    ~Sharing();

    void start();

    void postToTwitter(const std::string& text, const std::string& picture);
    void postToFacebook(const std::string& picture);

    // The outcomes of the social network's dialog.
    static void onSharedSuccess(const std::string& message);
    static void onSharedFailed(const std::string& message);
    static void onSharedCancel();

private:
    platform::SharePlugin& m_plugin;
    platform::SocialPlugin& m_network;
    bool m_started = false;
    SListener m_listener;
};
