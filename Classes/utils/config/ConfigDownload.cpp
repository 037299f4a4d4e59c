/*
 * Fetches the configuration text over HTTP in at most two steps. A response goes to the receiver,
 * and if the request failed or the receiver refused the text, the same request is made once more
 * at the fallback address.
 */
#include "utils/config/ConfigDownload.h"

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

#include <chrono>

using namespace engine;

namespace {

/// It stays in force for every later request of the game.
constexpr std::chrono::seconds READ_TIMEOUT{10};

} // namespace

ConfigDownload::ConfigDownload(std::string serviceAddress, std::string fallbackAddress, Receiver receiver)
    : m_serviceAddress(std::move(serviceAddress)),
      m_fallbackAddress(std::move(fallbackAddress)),
      m_receiver(std::move(receiver))
{}

void ConfigDownload::loadConfigFromWeb()
{
    const std::string url =
        m_useFallbackUrl ? m_fallbackAddress + "/quarrow/config.cfg" : m_serviceAddress + "/config/config.cfg";
    http().setReadTimeout(READ_TIMEOUT);
    http().get({url, "config"},
               m_lifetime.guard([this](const HttpResponse& response) { onConfigLoadCallback(response); }));
}

void ConfigDownload::onConfigLoadCallback(const HttpResponse& response)
{
    // The receiver is called for successful responses only.
    const bool taken = response.succeeded && m_receiver(response.body);
    if (taken || m_useFallbackUrl)
        return;
    // Must be set before the call, which picks its address by this flag. It is not reset, so the
    // second response ends the chain.
    m_useFallbackUrl = true;
    loadConfigFromWeb();
}
