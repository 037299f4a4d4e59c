#pragma once

#include "platform/JavaBridge.h"

#include <string_view>

/// The desktop in the place of the Java app. It has no videos, store or notifications, and says so:
/// a video fails, and everything else that it cannot do goes to the log.
class DesktopHost : public platform::JavaBridge {
public:
    explicit DesktopHost(bool online) : m_online(online) {}

    /// "DE" for "de_DE.UTF-8@euro"; empty for a locale that names no country.
    [[nodiscard]] static std::string countryOfLocale(std::string_view locale);

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(const std::string& text, int id) override;
    void cancelActiveNotifications() override;

    [[nodiscard]] bool hasInternetConnection() override { return m_online; }
    [[nodiscard]] bool canInitSocialServices() override { return true; }
    [[nodiscard]] std::string getCountryCode() override;
    void openMarketUrl() override;
    void sendFeedback() override;
    /// Does nothing: no other view ever takes the focus.
    void resetFocus() override {}

    void initAds(const std::string& appId) override;
    void showRewardedVideo() override;
    /// Does nothing: there are none to fetch.
    void fetchVideo() override {}
    void setVideoListener(platform::VideoListener* listener) override { m_videoListener = listener; }

    void initGameAnalytics(const std::string& gameKey, const std::string& secretKey, int build) override;
    void sendResourceEvent(const std::string& currency, const std::string& itemType, const std::string& itemId,
                           int flow, float amount) override;
    void sendProgressEvent(const std::string& progression1, const std::string& progression2,
                           const std::string& progression3, int status, double score) override;
    void sendCustomEvent(const std::string& eventId, double value) override;

private:
    bool m_online;
    platform::VideoListener* m_videoListener = nullptr;
};
