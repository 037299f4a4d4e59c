#pragma once

#include "platform/AnalyticsPlugin.h"
#include "social/SocialEvent.h"

#include <vector>

/// Sends events to both analytics services, each with the state of the game at the moment of sending.
/// Until the services have started it keeps them in order.
class EventReporter {
public:
    explicit EventReporter(platform::AnalyticsPlugin& plugin) : m_plugin(plugin) {}

    /// Starts both services and sends what has been waiting.
    void start();
    void endSession();
    void send(SocialEvent event);

private:
    platform::AnalyticsPlugin& m_plugin;
    bool m_started = false;
    std::vector<SocialEvent> m_waiting;
};
