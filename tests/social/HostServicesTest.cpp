/*
 * Checks how the game works with its host platform: login, invitations, shares, video ads and
 * analytics. The tests boot through start(), make requests through SocialManager or a menu, and
 * then call the listener the game has registered with the host object, which records what it was
 * asked for. Answers arrive on another thread and take effect in the next step() on the main
 * thread, so an expectation about their effect has to follow a step. What the host permits is set
 * before start(), since booting already depends on it.
 */
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "social/SocialManager.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"

#include <gmock/gmock.h>

#include <thread>

using namespace testing;
using namespace std::chrono_literals;

class HostServicesTest : public QuickGameFixture {
protected:
    void start()
    {
        presetExperiencedPlayer();
        boot();
        step();
    }

    /// Answers as a plug-in may: from a thread of its own.
    void answer(const std::function<void()>& call)
    {
        // Joining before the step makes the order fixed: the callback has returned by the time the
        // main thread handles what it left behind.
        std::thread(call).join();
        step();
    }

    // A login takes two answers, the result and then the profile, with a step after each. The
    // host's own flag goes up first, so that it agrees with the answer if the game asks.
    void completeLogin(const std::string& profile)
    {
        host.social.loggedIn = true;
        answer([&] { host.social.listener->onLogin(true, ""); });
        answer([&] { host.social.listener->onAPI("obtainPlayerInfo", profile); });
    }

    static SocialManager& social() { return *SocialManager::instance; }
    static MenuManager& menus() { return *MenuManager::instance; }
};

TEST_F(HostServicesTest, NothingStartsBeforeTheHostAllowsItAndEventsWaitInOrder)
{
    host.java.allowsSocialServices = false;
    start();
    // The coins value of -1 is not what arrives. The expectation below wants 9, the amount that
    // addExp adds after this report, so an event that waits still carries the balance.
    reportEvent("First", "Test", "One", 7, {{"coins", -1}, {"half", 0.5f}, {"flag", true}, {"word", "text"}});
    reportEvent("Second", "Test", "Two");
    social().loginOnFacebook();
    social().showVideoAd(SocialManager::FREE_SPIN_VIDEO);
    social().takeAndShareScreenshotFacebook("", "photo.png");
    UpgradeManager::instance->addExp(9, false);
    step();
    // Counters do not go below zero, so one sum of 0 proves that none of the three happened.
    EXPECT_EQ(host.social.inits + host.social.loginRequests + host.java.videosShown, 0);
    EXPECT_THAT(host.social.shares, IsEmpty());
    EXPECT_THAT(host.analytics.events, IsEmpty());

    host.java.allowsSocialServices = true;
    // Several steps instead of one also show that no service is started a second time: each
    // counter has to stop at 1.
    step(3);
    EXPECT_THAT((std::array{host.social.inits, host.share.inits, host.analytics.inits, host.java.adInits,
                            host.java.gameAnalyticsInits}),
                Each(1));
    EXPECT_THAT(host.analytics.latest("First"),
                IsSupersetOf({Pair("coins", "9"), Pair("half", "0.5"), Pair("flag", "1"), Pair("word", "text"),
                              Pair("gameplayLaunches", "3")}));
    // Other events may come before these two, so just the tail is compared. The second and third
    // arguments become "Test:One", the fourth its value, and a report without a value counts as 0.
    EXPECT_THAT(std::vector(host.java.customEvents.end() - 2, host.java.customEvents.end()),
                ElementsAre(FieldsAre("Test:One", 7.0), FieldsAre("Test:Two", 0.0)));
}

TEST_F(HostServicesTest, ALoginForAnInvitationEndsInOne)
{
    start();
    // Both calls are made while logged out and both want an invitation. They have to share one
    // permission request and, once the profile is in, lead to one invitation link.
    social().inviteFriends();
    social().loginOnFacebook(FacebookActionAfterLogin::InviteFriends);
    EXPECT_THAT(host.social.invitationLinks, IsEmpty());

    completeLogin(R"({"id": "5", "name": "Whole Name"})");
    EXPECT_EQ(social().getPlayerId(), "5");
    EXPECT_EQ(social().getEnteredLogin(), "WholeName") << "as the login form would have taken it";
    EXPECT_THAT(host.social.permissionRequests, ElementsAre(ElementsAre("public_profile", "user_friends")));
    EXPECT_THAT(host.social.invitationLinks, SizeIs(1));

    // A refused invitation is not reported. Of the two results only the successful one may raise
    // the "Invite" count.
    answer([&] { host.social.listener->onInviteFriendsResult(false, ""); });
    answer([&] { host.social.listener->onInviteFriendsResult(true, ""); });
    EXPECT_EQ(host.analytics.count("Invite"), 1);
}

TEST_F(HostServicesTest, ALoginThatCompletesDuringARunLeavesTheRunUncovered)
{
    start();
    // The player asks on the scores screen, tires of waiting and plays.
    MainMenu::instance->loadScoresCallback();
    step();
    ScoresMenu::instance->loginOnFacebook();
    tapFrame("Button menue.png");
    ASSERT_TRUE(MainMenu::instance->getIsActive());
    MainMenu::instance->playCallback();
    ASSERT_TRUE(runUntil([] { return LevelScene::instance && !MainMenu::instance->getIsActive(); }));
    EXPECT_EQ(host.social.loginRequests, 1);

    // The answer to the request from the scores screen comes while the level is running. The login
    // has to count, but the screen that asked for it must not come back over the run or pause it.
    completeLogin(R"({"id": "5", "name": "Whole Name"})");
    // Sixty frames leave time for a delayed reaction to show. The scripted player acts before each
    // step to keep the run going meanwhile.
    ScriptedPlayer player(ScriptedPlayer::Style::Careful);
    for (int frame = 0; frame < 60; ++frame) {
        player.act();
        step();
    }
    EXPECT_TRUE(social().isFacebookLogged());
    EXPECT_FALSE(ScoresMenu::instance->getIsActive());
    // The list of active menus may hold empty slots, so null entries, and an empty list too, mean
    // that nothing is open.
    EXPECT_THAT(menus().getActiveMenus(), Each(IsNull()));
    ASSERT_NE(LevelScene::instance, nullptr);
    EXPECT_FALSE(LevelScene::instance->paused);

    // Back in the menu, the screen is a full screen again.
    ASSERT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }, 60));
    ResultMenu::instance->loadMainMenuAfterButtonPress();
    ASSERT_TRUE(runUntil([] { return MainMenu::instance->getIsActive() && !LevelScene::instance; }));
    MainMenu::instance->loadScoresCallback();
    step();
    EXPECT_TRUE(ScoresMenu::instance->getIsActive());
    EXPECT_FALSE(MainMenu::instance->getIsActive());
}

TEST_F(HostServicesTest, AFailedLoginOrABadProfileLeavesThePlayerOut)
{
    start();
    // The error text decides about the notice: a cancelled login passes silently, a network error
    // opens noInternetMenu.
    answer([&] { host.social.listener->onLogin(false, "cancelled"); });
    EXPECT_FALSE(menus().noInternetMenu->getIsActive());
    answer([&] { host.social.listener->onLogin(false, "net::ERR_INTERNET_DISCONNECTED"); });
    EXPECT_TRUE(menus().noInternetMenu->getIsActive());

    // Three profiles that must not log the player in: one with an id but also an error message,
    // one without an id, and one that is broken JSON. The host still counts as logged in each
    // time, so the two login checks differ on purpose.
    for (const char* profile : {R"({"id": "5", "error_message": "no"})", R"({"name": "Nobody"})", "[1"}) {
        completeLogin(profile);
        EXPECT_TRUE(social().isFacebookLoggedByAgent());
        EXPECT_FALSE(social().isFacebookLogged()) << profile;
    }
    EXPECT_THAT(host.social.graphRequests, SizeIs(1));
}

TEST_F(HostServicesTest, AVideoPaysOnceAndOnlyOnTheMainThread)
{
    start();
    const int crystals = UpgradeManager::instance->getCrystalls();
    social().showVideoAd(SocialManager::FREE_SPIN_VIDEO);
    // The first video has had no answer yet, so the second request, three seconds later, must not
    // show another.
    advanceClock(3s);
    social().showVideoAd(SocialManager::FREE_SPIN_VIDEO);
    EXPECT_EQ(host.java.videosShown, 1);

    // Both completions are waiting before the main thread gets its step, the hardest case for
    // paying once. Until that step the balance must stay as it was.
    std::thread([&] {
        host.java.videoListener->onVideoCompleted();
        host.java.videoListener->onVideoCompleted();
    }).join();
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), crystals);
    step();
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), crystals + GameConfig::getInstance()->shop().videoButtonReward);
    EXPECT_FALSE(SaveManager::instance->canWatchVideo());
    EXPECT_EQ(host.java.focusResets, 1);

    // An answer that is still on its way when the game ends is dropped.
    host.java.videoListener->onVideoFail();
    // The failure above has had no step, so it is still waiting here. Shutting down also has to
    // take the listener away from the host.
    shutDown();
    EXPECT_EQ(host.java.videoListener, nullptr);
}

TEST_F(HostServicesTest, AFailureShowsTheNoticeOnlyForAVideoThatWasAskedFor)
{
    start();
    answer([&] { host.java.videoListener->onVideoFail(); });
    EXPECT_FALSE(menus().noAdsMenu->getIsActive());

    // The request outlives the start of a run; only a failure ends it.
    social().showVideoAd(SocialManager::WHEEL_VIDEO);
    MainMenu::instance->playCallback();
    ASSERT_TRUE(runUntil([] { return LevelScene::instance != nullptr; }));
    answer([&] { host.java.videoListener->onVideoFail(); });
    EXPECT_TRUE(menus().noAdsMenu->getIsActive());

    // The first failure used up the request. With the notice closed, a second failure belongs to
    // no request and must not open it again.
    menus().hide(menus().noAdsMenu);
    answer([&] { host.java.videoListener->onVideoFail(); });
    EXPECT_FALSE(menus().noAdsMenu->getIsActive());
}

TEST_F(HostServicesTest, SharesAreCutByCharactersCountedAndReported)
{
    start();
    // Each letter takes two bytes in UTF-8, so 115 of them make 230 bytes. A limit counted in
    // bytes would cut this text too; counted in characters, the 116th letter goes and the second
    // share passes whole.
    std::string longest;
    for (int i = 0; i < 115; ++i)
        longest += "ж";
    social().takeAndShareScreenshotTwitter(longest + "ж", "photo.png");
    answer([&] { host.share.listener->onShareState({platform::ShareState::Cancelled}); });
    social().takeAndShareScreenshotTwitter(longest, "photo.png");
    answer([&] { host.share.listener->onShareState({platform::ShareState::Success}); });

    EXPECT_THAT(host.share.requests,
                AllOf(SizeIs(2), Each(FieldsAre(longest, "Bracken Fold", "photo.png", Not(IsEmpty()),
                                                platform::ShareTarget::Twitter, false))));
    // The cancelled share counts as a share as well: two are saved and reported, but just one as a
    // success.
    EXPECT_EQ(SaveManager::instance->getInt("twitterShareCount"), 2);
    EXPECT_EQ(host.analytics.count("Share Twitter"), 2);
    EXPECT_EQ(host.analytics.count("success"), 1);

    social().takeAndShareScreenshotFacebook("unused", "photo.png");
    answer([&] { host.social.listener->onSharedFailed("no app"); });
    EXPECT_THAT(host.social.shares, ElementsAre(Field(&platform::SocialShare::image, "photo.png")));
    EXPECT_TRUE(menus().facebookInstallMenu->getIsActive());
    EXPECT_EQ(host.analytics.count("Facebook Share Fail"), 1);
}
