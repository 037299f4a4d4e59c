/*
 * Shows rewarded videos and pays out when the host reports that one was completed. showVideoAd()
 * remembers the placement, the host answers through the listener methods, and those post the real
 * work to m_mainThread, where the placement decides the reward. Fetching and showing do nothing
 * before start(). Only the two placements compared in giveRewardForVideo() earn anything.
 */
#include "social/RewardedVideos.h"

#include "BuildSettings.h"
#include "display/gui/MenuManager.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "social/Heyzap.h"
#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <utility>

using engine::log;

namespace {

constexpr int SECONDS_BETWEEN_REQUESTS = 5;

void giveCrystals(const std::string& placement)
{
    const int amount = GameConfig::getInstance()->shop().videoButtonReward;
    UpgradeManager::instance->addCrystalls(amount);
    GameAnalytics::sendResourceEvent(GA_Flow::Source, GA_Currency::Crystalls, amount, GA_ItemType::RewardedVideo,
                                     placement);
}

/// The result screen's revive offer and the spin wheel share one placement.
void giveReviveOrWheelReward()
{
    log("reward RewardedWheelOfFortune %d!", ResultMenu::instance != nullptr);
    // The screen that exists when the reward is given decides, not the one that asked: with a
    // result screen there is a revive and no crystals.
    if (ResultMenu::instance) {
        ResultMenu::instance->revive();
        return;
    }

    giveCrystals(SocialManager::WHEEL_VIDEO);
    // The crystals are paid even if the wheel has been closed meanwhile. Only the watched-video
    // count and the lock screen depend on an active wheel.
    if (SpinWheel::instance && SpinWheel::instance->getIsActive()) {
        SaveManager::instance->onVideoWatched();
        SpinWheel::instance->hideBuyLockscreen();
    }
}

} // namespace

RewardedVideos::RewardedVideos(platform::JavaBridge& java) : m_java(java)
{
    m_java.setVideoListener(this);
}

RewardedVideos::~RewardedVideos()
{
    // The bridge holds a plain pointer to this object, so it has to be taken back before the
    // object goes.
    m_java.setVideoListener(nullptr);
}

void RewardedVideos::start()
{
    m_started = true;
    Heyzap::init(std::string(BuildSettings::AD_APP_ID));
}

void RewardedVideos::fetchVideo()
{
    if (!m_started)
        return;

    log("[ads] fetchVideo");
    Heyzap::fetchVideo();
}

void RewardedVideos::showVideoAd(const std::string& placement)
{
    if (!m_started || !checkAdTime())
        return;

    // Stored before the video is shown, so that a completion reported at once already finds its
    // placement.
    m_placement = placement;
    m_requested = true;
    log("[ads] show location");
    Heyzap::showRewardedVideo();
    m_lastRequestTime = GameUtils::getCurrentTime();
}

bool RewardedVideos::checkAdTime() const
{
    // The comparison is strict: after a request at 100, one at 105 is ignored and one at 106 goes
    // through.
    return GameUtils::getCurrentTime() - m_lastRequestTime > SECONDS_BETWEEN_REQUESTS;
}

void RewardedVideos::onVideoCompleted()
{
    // The reward touches menus and the save, so it must not run on the host's thread.
    m_mainThread.post([this] { giveRewardForVideo(); });
}

void RewardedVideos::onVideoFail()
{
    m_mainThread.post([this] { showNoAdsNotice(); });
}

void RewardedVideos::giveRewardForVideo()
{
    // Taking the placement out makes the reward single: a second completion for the same video
    // finds an empty text and returns.
    const std::string placement = std::exchange(m_placement, {});
    if (placement.empty())
        return;

    log("reward!");
    if (placement == SocialManager::WHEEL_VIDEO) {
        giveReviveOrWheelReward();
    } else if (placement == SocialManager::FREE_SPIN_VIDEO) {
        giveCrystals(placement);
        SaveManager::instance->onVideoWatched();
    }
    SaveManager::instance->flush();
    m_java.resetFocus();
}

void RewardedVideos::showNoAdsNotice()
{
    // A failure with no request before it stays silent. Clearing the flag below limits the notice
    // to one for each request.
    if (!m_requested || !MenuManager::instance)
        return;

    MenuManager::instance->show(MenuManager::instance->noAdsMenu);
    m_requested = false;
}
