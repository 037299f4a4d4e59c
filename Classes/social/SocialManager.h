#pragma once

#include "social/FacebookActionAfterLogin.h"
#include "social/FriendBonus.h"
#include "social/FriendData.h"
#include "social/ScoreData.h"
#include "social/SocialEvent.h"
#include "social/SocialNotification.h"
#include "utils/ConfigurableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Services;
}
class SocialBot;

/// The one object of the online side. It starts the host's services once the host allows it, and is the face that the
/// rest of the game sees of the player's account, friends, leaderboards, bonuses, sharing, videos and analytics.
/// Everything here runs on the main thread, and nothing waits for the network.
class SocialManager : public ConfigurableObject {
public:
    static inline SocialManager* instance = nullptr;
    static SocialManager* getInstance() { return instance; }

    static constexpr const char* WHEEL_VIDEO = "RewardedWheelOfFortune";
    static constexpr const char* FREE_SPIN_VIDEO = "RewardedFreeSpinButton";

    explicit SocialManager(const platform::Services& services);
    ~SocialManager() override;

    void update(float dt);
    /// Rebuilds the simulated friends.
    void onConfigChanged() override;

    // The host
    [[nodiscard]] const platform::Services& services() const;
    [[nodiscard]] bool isStarted() const { return m_started; }
    [[nodiscard]] std::string getCountryCode() const;
    [[nodiscard]] bool hasInternetConnection() const;
    void openMarketUrl();
    void sendFeedback();

    // The account
    void loginOnFacebook(FacebookActionAfterLogin action = FacebookActionAfterLogin::None);
    /// Logged in, and the profile has arrived.
    [[nodiscard]] bool isFacebookLogged() const;
    /// Logged in, with or without the profile.
    [[nodiscard]] bool isFacebookLoggedByAgent() const;
    [[nodiscard]] std::string getPlayerId() const;
    [[nodiscard]] const std::string& getEnteredLogin() const;
    void setEnteredLogin(const std::string& login);
    /// Reports the three balances to the web service.
    void submitPlayerInfo();

    // Friends
    [[nodiscard]] const std::vector<FriendData>& getFriends() const;
    [[nodiscard]] int getFriendsAmount() const;
    [[nodiscard]] int getOnlineFriendsAmount() const;
    [[nodiscard]] int getOnlineFriendsCount() const { return getOnlineFriendsAmount(); }
    /// The first friend when none has the id, and an empty record when there are no friends.
    [[nodiscard]] const FriendData& getFriendDataById(const std::string& id) const;
    void loadFriendAvatars();

    // Simulated friends. The pointers last until the configuration changes.
    [[nodiscard]] std::vector<SocialBot*> getActiveBots() const;
    [[nodiscard]] int getActiveBotsAmount() const;
    /// Null when there is none with that id.
    [[nodiscard]] SocialBot* findBot(const std::string& id) const;
    void tryMakeBotScore();

    // Scores
    /// Keeps the score locally, then sends it; the result screen hears when that is done.
    void submitScore(int score, int character);
    [[nodiscard]] int getBestScore() const;
    /// The list goes to the scores screen and the result screen; without a login it does so before this returns.
    void loadScores(bool country, bool daily, bool friends);
    void putBotsIntoScores(std::vector<ScoreData>& list, bool daily) const;
    void getPlayerCountryPosition();

    // Notifications and bonuses between friends
    void receiveNotifications();
    void answerNotification(const SocialNotification& notification, bool like);
    void updateBonuses();
    [[nodiscard]] bool isUpdatingBonuses() const;
    /// In percent, from 0 to 100.
    [[nodiscard]] int getTotalBonus() const;
    [[nodiscard]] int getBonusById(const std::string& id) const;
    [[nodiscard]] std::string getBonusMinTimeleft() const;

    // Sharing
    void takeAndShareScreenshotTwitter(const std::string& text, const std::string& path);
    /// The network's dialog takes no ready-made text, so only the picture is used.
    void takeAndShareScreenshotFacebook(const std::string& text, const std::string& path);
    void inviteFriends();

    // Rewarded videos
    void showVideoAd(const std::string& placement);
    void fetchVideo();
    /// The game shows no interstitial advertisements.
    [[nodiscard]] bool canShowInterstitial(int /*kind*/) const { return false; }
    /// Does nothing, for the same reason.
    void showInterstitial(int /*kind*/) {}

    // Analytics
    /// Events made before the services have started wait for them.
    void sendEvent(SocialEvent event);
    void endAnalyticsSession();

private:
    struct Departments;

    void initSocialServices();
    void onAPI(const std::string& tag, const std::string& text);
    void runAfterLoginAction();
    void onRegistered();
    void onInvited();

    std::unique_ptr<Departments> m_own;
    bool m_started = false;
    FacebookActionAfterLogin m_afterLogin = FacebookActionAfterLogin::None;
};
