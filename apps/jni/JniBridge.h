#pragma once

#include "platform/JavaBridge.h"

#include <jni.h>

#include <string>

/// UTF-8 to and from a Java string. JNI's own "modified UTF-8" would garble characters beyond the basic plane.
[[nodiscard]] jstring toJava(JNIEnv& env, const std::string& text);
/// Null gives an empty text.
[[nodiscard]] std::string fromJava(JNIEnv& env, jstring text);

/// The bridge over real JNI: each operation calls a static method of the app's activity class. A method that is
/// missing or throws is logged and counts as having answered "no". It belongs to the thread that made it.
class JniBridge : public platform::JavaBridge {
public:
    /// The class reference must stay valid for as long as the bridge.
    JniBridge(JNIEnv& env, jclass activity) : m_env(env), m_activity(activity) {}

    /// What the activity's native methods of the same names do. Safe on any thread, with or without a game running.
    static void onVideoCompleted();
    static void onVideoFail();

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(const std::string& text, int id) override;
    void cancelActiveNotifications() override;

    [[nodiscard]] bool hasInternetConnection() override;
    [[nodiscard]] bool canInitSocialServices() override;
    [[nodiscard]] std::string getCountryCode() override;
    void openMarketUrl() override;
    void sendFeedback() override;
    void resetFocus() override;

    void initAds(const std::string& appId) override;
    void showRewardedVideo() override;
    void fetchVideo() override;
    void setVideoListener(platform::VideoListener* listener) override;

    void initGameAnalytics(const std::string& gameKey, const std::string& secretKey, int build) override;
    void sendResourceEvent(const std::string& currency, const std::string& itemType, const std::string& itemId,
                           int flow, float amount) override;
    void sendProgressEvent(const std::string& progression1, const std::string& progression2,
                           const std::string& progression3, int status, double score) override;
    void sendCustomEvent(const std::string& eventId, double value) override;

private:
    template <typename... Args>
    void call(const char* name, const char* signature, const Args&... args);
    [[nodiscard]] bool ask(const char* name);

    JNIEnv& m_env;
    jclass m_activity;
};
