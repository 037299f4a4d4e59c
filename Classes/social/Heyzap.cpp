/*
 * Passes ad requests to the Java bridge, looked up anew each time, so GameApplication::instance
 * must already exist.
 */
#include "social/Heyzap.h"

#include "GameApplication.h"

namespace {

platform::JavaBridge& java()
{
    return *GameApplication::instance->environment().services.java;
}

} // namespace

void Heyzap::init(const std::string& appId)
{
    java().initAds(appId);
}

void Heyzap::showRewardedVideo()
{
    java().showRewardedVideo();
}

void Heyzap::fetchVideo()
{
    java().fetchVideo();
}
