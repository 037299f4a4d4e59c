#pragma once

#include "apps/common/HttpSocialNetwork.h"
#include "apps/common/StandInPlugins.h"
#include "apps/desktop/DesktopHost.h"
#include "platform/Services.h"

#include <string>

/// Everything that a host app provides, as far as a desktop has it. It must outlive the game.
class DesktopPlatform {
public:
    struct Settings {
        std::string serviceUrl; ///< The game's web service; empty to play offline.
        std::string socialUrl;  ///< What answers for the social network; without it a login fails.
    };

    explicit DesktopPlatform(const Settings& settings)
        : m_host(!settings.serviceUrl.empty()), m_network(settings.socialUrl)
    {}

    [[nodiscard]] platform::Services services() { return {&m_host, &m_network, &m_share, &m_analytics}; }

private:
    DesktopHost m_host;
    HttpSocialNetwork m_network;
    NoSharePlugin m_share;
    LogAnalytics m_analytics;
};
