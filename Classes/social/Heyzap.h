#pragma once

#include <string>

/// The ad network, which lives in the host app. The end of a video is heard by the bridge's video listener.
class Heyzap {
public:
    static void init(const std::string& appId);
    static void showRewardedVideo();
    static void fetchVideo();
};
