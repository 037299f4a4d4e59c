/*
 * Opens the popups over the main menu and closes them by key, button or direct call. The tests
 * rest on timing: a popup ignores the back key while it comes in, stays active for a moment while
 * it leaves, and keeps taps from the screens below, except over a run in play.
 */
#include "display/gui/MenuManager.h"
#include "display/gui/popups/AwardMenu.h"
#include "display/gui/popups/CountryPositionMenu.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/popups/RateFeedbackMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "display/gui/shop/Shop.h"
#include "support/ScreenFixture.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

namespace {

class PopupTest : public ScreenFixture {
protected:
    void SetUp() override { boot(); }
    static MenuManager& menus() { return *MenuManager::instance; }
};

TEST_F(PopupTest, EachTakesTheBackKeyOnlyOnceSettledAndIgnoresSlowMotion)
{
    // If the popups followed the slow motion, every wait below would be far too short.
    GameUtils::slowMoFactor = 10;
    for (GameScene* popup : std::initializer_list<GameScene*>{
             menus().rateQuestionMenu, menus().rateFeedbackMenu, menus().awardMenu, menus().localNotificationWarning,
             menus().facebookInstallMenu, menus().noAdsMenu, menus().noInternetMenu, menus().countryPositionMenu}) {
        SCOPED_TRACE(popup->getName());
        menus().show(popup);
        runFor(0.3f);
        // After 0.3 seconds the popup is still coming in, so this press is lost and the popup is
        // still open at 0.8. The next press is taken, but the popup remains active until it has
        // finished leaving.
        pressBack();
        runFor(0.5f);
        ASSERT_TRUE(popup->getIsActive());
        pressBack();
        EXPECT_TRUE(popup->getIsActive());
        runFor(0.4f);
        EXPECT_TRUE(popup->getIsNotActive());
    }
    EXPECT_FALSE(engine::Engine::current().isQuitting());
    EXPECT_EQ(host.analytics.count("Open NoAdsMenu Menu"), 1);
    // The default of 1 differs from the expected 0, so the check passes only if showing the popup
    // really saved a value.
    EXPECT_EQ(SaveManager::instance->getInt("canShowCountryPosition", 1), 0);
    EXPECT_GT(SaveManager::instance->getInt("timeSinceNoInternetMenuShow"), START_TIME);
}

TEST_F(PopupTest, TheRatingQuestionLeadsToTheStoreOrToFeedback)
{
    open(menus().rateQuestionMenu);
    tapText("Yes I do!");
    runFor(0.4f);
    EXPECT_EQ(host.java.marketOpenings, 1);

    open(menus().rateQuestionMenu);
    tapText("No :(");
    EXPECT_TRUE(menus().rateQuestionMenu->getIsNotActive());
    runFor(0.7f);
    tapText("Email Us!");
    runFor(0.4f);
    EXPECT_EQ(host.java.feedbackOpenings, 1);
    // Still 1 from the first part, since the way through "No :(" must not open the store.
    EXPECT_EQ(host.java.marketOpenings, 1);
    EXPECT_TRUE(menus().rateFeedbackMenu->getIsNotActive());
}

TEST_F(PopupTest, ASecondOkDoesNotCloseTheNextShowing)
{
    open(menus().awardMenu);
    tapFrame("button yes.png");
    runFor(0.2f);
    // This second request comes while the popup is already leaving. It may neither delay the
    // closing nor linger and close the next showing.
    menus().awardMenu->prepareToHide();
    EXPECT_TRUE(runUntil([] { return menus().awardMenu->getIsNotActive(); }, 0.15f));

    open(menus().awardMenu);
    EXPECT_TRUE(showsText("Award!"));
}

TEST_F(PopupTest, ATapBesideThePanelReachesNoScreenBelow)
{
    for (GameScene* popup : std::initializer_list<GameScene*>{menus().rateQuestionMenu, menus().settingsMenu,
                                                              menus().noInternetMenu, menus().awardMenu}) {
        SCOPED_TRACE(popup->getName());
        open(popup);
        // The tap goes to where the shop button lies beneath the popup. The same tap after the
        // loop does open the shop, which proves that it hits the button.
        tapFrame("shop_button0001.png");
        runFor(0.5f);
        EXPECT_TRUE(menus().shop->getIsNotActive());
        EXPECT_TRUE(popup->getIsActive());
        menus().hide(popup);
    }
    tapFrame("shop_button0001.png");
    runFor(0.5f);
    EXPECT_TRUE(menus().shop->getIsActive());
}

TEST_F(PopupTest, APopupOverARunInPlayLeavesItsTaps)
{
    startRun();
    open(menus().awardMenu);
    // The count is read once the popup is open, so only the tap below can raise it.
    const int jumps = sheep().jumps;
    tap({GameUtils::screenWidth / 2, GameUtils::screenHeight * 0.1f});
    EXPECT_GT(sheep().jumps, jumps);
}

} // namespace
