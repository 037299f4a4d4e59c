#include "apps/desktop/DesktopPlatform.h"
#include "display/gui/MenuManager.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/result/TwitterMenu.h"
#include "social/SocialManager.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"
#include "support/ScreenFixture.h"
#include "upgrade/SaveManager.h"

TEST(DesktopHostTest, TheCountryComesFromTheLocale)
{
    // The country is the pair of letters after the underscore, with an encoding or a variant cut
    // off. A locale without a region, or with a numeric one such as es_419, gives an empty string.
    for (const auto& [locale, country] : std::map<std::string, std::string>{
             {"de_AT.UTF-8", "AT"}, {"sr_RS@latin", "RS"}, {"pt_BR", "BR"}, {"C.UTF-8", ""}, {"es_419", ""}, {"", ""}})
        EXPECT_EQ(DesktopHost::countryOfLocale(locale), country) << locale;
}

class DesktopPlatformTest : public ScreenFixture {
protected:
    void bootOn(const DesktopPlatform::Settings& settings)
    {
        // The services have to be in place before boot(), which starts the game on them. The
        // platform is kept in a member so that it outlives this call.
        services = m_platform.emplace(settings).services();
        boot();
        step();
    }

private:
    // Optional because the settings are known only inside each test, after the fixture has been
    // constructed.
    std::optional<DesktopPlatform> m_platform;
};

TEST_F(DesktopPlatformTest, WhatItLacksEndsInTheGamesOwnNotices)
{
    bootOn({});
    SocialManager& social = *SocialManager::instance;
    const MenuManager& menus = *MenuManager::instance;
    EXPECT_FALSE(social.hasInternetConnection());

    // Three requests are made before a single step, and each has to end in its own way: a menu for
    // the video, another for Facebook, and a log line for the failed share.
    social.showVideoAd(SocialManager::FREE_SPIN_VIDEO);
    social.takeAndShareScreenshotFacebook("", "photo.png");
    social.takeAndShareScreenshotTwitter("", "photo.png");
    step();
    EXPECT_TRUE(menus.noAdsMenu->getIsActive());
    EXPECT_TRUE(menus.facebookInstallMenu->getIsActive());
    EXPECT_TRUE(diagnostics.hasLogged("onShareState fail"));

    social.loginOnFacebook();
    waitForNetwork();
    step();
    EXPECT_FALSE(social.isFacebookLoggedByAgent());
    EXPECT_TRUE(menus.noInternetMenu->getIsActive());
}

// The game has no notice for a tweet that cannot go: it is logged, and counts as a tweet begun.
TEST_F(DesktopPlatformTest, ATweetThatCannotGoIsLoggedAndLeavesTheOfferRunning)
{
    bootOn({});
    fallWithScore(3);
    runFor(1);
    // The first tap opens the question and the second agrees to it, so the tweet starts the way a
    // player would start it.
    tapFrame("share twitter.png");
    tapFrame("button yes.png");
    runFor(1);
    EXPECT_TRUE(MenuManager::instance->twitterMenu->getIsNotActive());
    EXPECT_TRUE(diagnostics.hasLogged("SharePlugin::onShareState fail"));
    EXPECT_FALSE(MenuManager::instance->facebookInstallMenu->getIsActive());
    EXPECT_EQ(SaveManager::instance->getInt("twitterShareCount"), 1);
    EXPECT_TRUE(runUntil([] { return ResultMenu::instance->isInCorner(); }, 10)) << "the offer's wait goes on";
}

TEST_F(DesktopPlatformTest, ALoginSucceedsOnlyWhenTheAddressNamesThePlayer)
{
    LoopbackServer network;
    bootOn({.socialUrl = network.address() + "/"});
    // One game answers all three cases, so the successful login comes last: the earlier ones must
    // find the player still logged out. The 403 carries a valid id and the page has status 200,
    // which shows that status and body both count.
    for (const auto& [body, status, loggedIn] :
         {std::tuple{R"({"id": "7"})", 403, false}, std::tuple{"<html>", 200, false},
          std::tuple{R"({"id": "7"})", 200, true}}) {
        network.answer("/me", body, status);
        SocialManager::instance->loginOnFacebook();
        waitForNetwork();
        EXPECT_EQ(SocialManager::instance->isFacebookLoggedByAgent(), loggedIn) << body << status;
    }
}
