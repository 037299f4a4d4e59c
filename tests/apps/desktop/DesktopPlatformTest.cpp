#include "apps/desktop/DesktopPlatform.h"
#include "display/gui/MenuManager.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "social/SocialManager.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

TEST(DesktopHostTest, TheCountryComesFromTheLocale)
{
    for (const auto& [locale, country] : std::map<std::string, std::string>{
             {"de_AT.UTF-8", "AT"}, {"sr_RS@latin", "RS"}, {"pt_BR", "BR"}, {"C.UTF-8", ""}, {"es_419", ""}, {"", ""}})
        EXPECT_EQ(DesktopHost::countryOfLocale(locale), country) << locale;
}

class DesktopPlatformTest : public QuickGameFixture {
protected:
    void bootOn(const DesktopPlatform::Settings& settings)
    {
        services = m_platform.emplace(settings).services();
        boot();
        step();
    }

private:
    std::optional<DesktopPlatform> m_platform;
};

TEST_F(DesktopPlatformTest, WhatItLacksEndsInTheGamesOwnNotices)
{
    bootOn({});
    SocialManager& social = *SocialManager::instance;
    const MenuManager& menus = *MenuManager::instance;
    EXPECT_FALSE(social.hasInternetConnection());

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

TEST_F(DesktopPlatformTest, ALoginSucceedsOnlyWhenTheAddressNamesThePlayer)
{
    LoopbackServer network;
    bootOn({.socialUrl = network.address() + "/"});
    for (const auto& [body, status, loggedIn] :
         {std::tuple{R"({"id": "7"})", 403, false}, std::tuple{"<html>", 200, false},
          std::tuple{R"({"id": "7"})", 200, true}}) {
        network.answer("/me", body, status);
        SocialManager::instance->loginOnFacebook();
        waitForNetwork();
        EXPECT_EQ(SocialManager::instance->isFacebookLoggedByAgent(), loggedIn) << body << status;
    }
}
