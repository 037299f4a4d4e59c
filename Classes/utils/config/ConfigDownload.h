#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

/// Asks the web service for a newer configuration and, when that gives none, the maker's site. Then it gives up.
class ConfigDownload {
public:
    /// Is given a document's text, and says whether it took it.
    using Receiver = std::function<bool(const std::string& text)>;

    ConfigDownload(std::string serviceAddress, std::string fallbackAddress, Receiver receiver);

    void loadConfigFromWeb();

private:
    void onConfigLoadCallback(const engine::HttpResponse& response);

    std::string m_serviceAddress;
    std::string m_fallbackAddress;
    Receiver m_receiver;
    bool m_useFallbackUrl = false;
    engine::Lifetime m_lifetime;
};
