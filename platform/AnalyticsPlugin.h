#pragma once

#include <map>
#include <string>

namespace platform {

/// The analytics service that takes named events with text parameters. Main thread only.
class AnalyticsPlugin {
public:
    using Parameters = std::map<std::string, std::string>;

    struct Options {
        bool showErrorsInLog = false;
        bool debugLog = false;
        bool crashReporting = false;
    };

    virtual ~AnalyticsPlugin() = default;

    virtual void init() = 0;
    virtual void setOptions(const Options& options) = 0;

    virtual void startSession() = 0;
    virtual void endSession() = 0;
    [[nodiscard]] virtual bool hasActiveSession() = 0;

    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace platform
