#pragma once

#include <string>

namespace platform {

/// Hears how a rewarded video ended. Both calls may come from any thread.
class VideoListener {
public:
    virtual ~VideoListener() = default;

    virtual void onVideoCompleted() = 0;
    virtual void onVideoFail() = 0;
};

/// What the game asks of the app that hosts it. In a Java app each operation is one static method of
/// the activity class; the desktop answers them itself. Every call is synchronous and made on the main thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual void showLocalNotification(const std::string& text, int delaySeconds, int id) = 0;
    virtual void cancelLocalNotification(const std::string& text, int id) = 0;
    virtual void cancelActiveNotifications() = 0;

    [[nodiscard]] virtual bool hasInternetConnection() = 0;
    [[nodiscard]] virtual bool canInitSocialServices() = 0;
    /// Two letters; anything shorter means that the device has none.
    [[nodiscard]] virtual std::string getCountryCode() = 0;
    virtual void openMarketUrl() = 0;
    virtual void sendFeedback() = 0;
    /// Gives the input focus back to the game's view.
    virtual void resetFocus() = 0;

    virtual void initAds(const std::string& appId) = 0;
    /// The outcome goes to the video listener.
    virtual void showRewardedVideo() = 0;
    virtual void fetchVideo() = 0;
    /// Once this returns, the previous listener is never called again. Null is allowed.
    virtual void setVideoListener(VideoListener* listener) = 0;

    virtual void initGameAnalytics(const std::string& gameKey, const std::string& secretKey, int build) = 0;
    virtual void sendResourceEvent(const std::string& currency, const std::string& itemType, const std::string& itemId,
                                   int flow, float amount) = 0;
    virtual void sendProgressEvent(const std::string& progression1, const std::string& progression2,
                                   const std::string& progression3, int status, double score) = 0;
    virtual void sendCustomEvent(const std::string& eventId, double value) = 0;
};

} // namespace platform
