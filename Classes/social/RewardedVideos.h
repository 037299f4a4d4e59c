#pragma once

#include "platform/JavaBridge.h"
#include "social/MainThread.h"

#include <cstdint>
#include <string>

/// The game's only advertisements: videos that the player asks for at a named placement and is rewarded for.
/// The host shows them and reports the outcome from whichever thread it likes.
class RewardedVideos : private platform::VideoListener {
public:
    explicit RewardedVideos(platform::JavaBridge& java);
    ~RewardedVideos() override;

    void start();
    void fetchVideo();
    /// A request within a few seconds of the last is ignored.
    void showVideoAd(const std::string& placement);

private:
    void onVideoCompleted() override;
    void onVideoFail() override;

    [[nodiscard]] bool checkAdTime() const;
    void giveRewardForVideo();
    void showNoAdsNotice();

    platform::JavaBridge& m_java;
    bool m_started = false;
    std::string m_placement; ///< Of the video whose reward is still to be given.
    /// Until a failure is reported: a completed video leaves it set.
    bool m_requested = false;
    std::int64_t m_lastRequestTime = 0;
    MainThread m_mainThread;
};
