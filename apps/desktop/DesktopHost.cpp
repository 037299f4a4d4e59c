/*
 * Answers the game's calls to its host on a desktop. The country comes from the environment's
 * locale variables, a request for a video fails through the listener, and the other calls here
 * leave a line in the log. Nothing is queued or kept, so each call is finished when it returns.
 */
#include "apps/desktop/DesktopHost.h"

#include "engine/core/Log.h"

#include <cstdlib>

using engine::log;

std::string DesktopHost::countryOfLocale(std::string_view locale)
{
    // Encoding and modifier go first: "de_DE.UTF-8@euro" becomes "de_DE". A locale without either
    // stays whole, as substr() accepts npos for a length.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find('_');
    const std::string_view country = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    // "C" has no underscore and gives an empty text. So does "es_419", whose region is not two
    // characters long.
    return std::string(country.size() == 2 ? country : "");
}

std::string DesktopHost::getCountryCode()
{
    // This is the order in which POSIX lets the variables override each other. The first one that
    // is not empty decides, even if it names no country: with LC_ALL=C the answer is empty
    // whatever LANG holds.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale)
            return countryOfLocale(locale);
    }
    return {};
}

void DesktopHost::showLocalNotification(const std::string& text, int delaySeconds, int id)
{
    log("[desktop] notification %d in %d s: %s", id, delaySeconds, text.c_str());
}

void DesktopHost::cancelLocalNotification(const std::string& text, int id)
{
    log("[desktop] notification %d cancelled: %s", id, text.c_str());
}

void DesktopHost::cancelActiveNotifications()
{
    log("[desktop] all notifications cancelled");
}

void DesktopHost::openMarketUrl()
{
    log("[desktop] there is no store page to open");
}

void DesktopHost::sendFeedback()
{
    log("[desktop] there is no feedback address to write to");
}

void DesktopHost::initAds(const std::string& /*appId*/)
{
    log("[desktop] there is no ad network");
}

void DesktopHost::showRewardedVideo()
{
    // The listener hears of the failure before this call returns.
    if (m_videoListener)
        m_videoListener->onVideoFail();
}

void DesktopHost::initGameAnalytics(const std::string& /*gameKey*/, const std::string& /*secretKey*/, int build)
{
    log("[analytics] build %d", build);
}

void DesktopHost::sendResourceEvent(const std::string& currency, const std::string& itemType, const std::string& itemId,
                                    int flow, float amount)
{
    log("[analytics] flow %d: %g %s, %s %s", flow, amount, currency.c_str(), itemType.c_str(), itemId.c_str());
}

void DesktopHost::sendProgressEvent(const std::string& progression1, const std::string& progression2,
                                    const std::string& progression3, int status, double score)
{
    log("[analytics] progress %d: %s/%s/%s, score %g", status, progression1.c_str(), progression2.c_str(),
        progression3.c_str(), score);
}

void DesktopHost::sendCustomEvent(const std::string& eventId, double value)
{
    log("[analytics] %s = %g", eventId.c_str(), value);
}
