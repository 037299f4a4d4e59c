/*
 * Answers a share request at once with a failure for the listener, if one is set, and turns an
 * analytics event into a line of the log.
 */
#include "apps/common/StandInPlugins.h"

#include "engine/core/Log.h"

void NoSharePlugin::share(const platform::ShareRequest& request)
{
    if (m_listener)
        m_listener->onShareState({platform::ShareState::Fail, "sharing is not available", request.target});
}

void LogAnalytics::logEvent(const std::string& name, const Parameters& parameters)
{
    std::string text;
    for (const auto& [key, value] : parameters)
        text += ' ' + key + '=' + value;
    engine::log("[analytics] %s:%s", name.c_str(), text.c_str());
}
