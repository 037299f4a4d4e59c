#pragma once

#include "platform/AnalyticsPlugin.h"
#include "platform/SharePlugin.h"

/// The share plug-in of a host that has none: every post fails.
class NoSharePlugin : public platform::SharePlugin {
public:
    /// Does nothing: there is nothing to start.
    void init() override {}
    void setListener(platform::ShareListener* listener) override { m_listener = listener; }
    void share(const platform::ShareRequest& request) override;

private:
    platform::ShareListener* m_listener = nullptr;
};

/// An analytics plug-in whose events go no further than the log.
class LogAnalytics : public platform::AnalyticsPlugin {
public:
    /// These do nothing: the log needs no setting up.
    void init() override {}
    void setOptions(const Options& /*options*/) override {}

    void startSession() override { m_active = true; }
    void endSession() override { m_active = false; }
    [[nodiscard]] bool hasActiveSession() override { return m_active; }

    void logEvent(const std::string& name, const Parameters& parameters) override;

private:
    bool m_active = false;
};
