/*
 * Checks the rules by which the menu manager shows, replaces, queues and closes screens on its
 * layers, then a few of the widgets the menus use. Plain test screens stand on the layers next to
 * the game's real menus, and the tests ask the manager which screen is active, waiting or
 * remembered as the previous one. Requests take effect at once except for notices held back by an
 * open chest, which come up on a later step.
 */
#include "display/gui/MenuManager.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/NodePulsar.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "support/GameFixture.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

#include <span>

using namespace engine;

namespace {

// Counts only the presses that needGoBack() lets through, so the tests can tell a refused press
// from an accepted one.
struct PlainScreen : GameScene {
    explicit PlainScreen(int layer) : GameScene("Plain", layer) {}
    void onBackPress(Key key) override { backPresses += needGoBack(key) ? 1 : 0; }

    int backPresses = 0;
};

class MenuManagerTest : public QuickGameFixture {
protected:
    void SetUp() override
    {
        boot();
        // Booting leaves screens open; closing them gives each test empty layers to start with.
        menus().hide();
    }
    void TearDown() override
    {
        // The manager must let go of the screens before their last references are dropped, and
        // both must happen while the game still exists.
        menus().hide();
        m_screens.clear();
        QuickGameFixture::TearDown();
    }

    static MenuManager& menus() { return *MenuManager::instance; }
    PlainScreen* show(int layer)
    {
        // The list keeps each screen alive after the manager has closed it, so a test may still
        // question the returned pointer.
        PlainScreen* screen = m_screens.emplace_back(make<PlainScreen>(layer)).get();
        menus().show(screen);
        return screen;
    }

private:
    std::vector<Ref<PlainScreen>> m_screens;
};

TEST_F(MenuManagerTest, AFullScreenMenuClosesEverythingButTheNotificationWarning)
{
    const PlainScreen* panel = show(1);
    menus().show(menus().localNotificationWarning);

    // Layer 0 holds the full-screen menus, so showing this one clears the panel on layer 1 and
    // takes it out of the scene.
    PlainScreen* full = show(0);
    EXPECT_FALSE(panel->getIsActive());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(menus().localNotificationWarning->getIsActive());

    menus().hide(menus().mainMenu);
    EXPECT_EQ(menus().getCurrentMenu(), full) << "hiding a screen that is not up does nothing";
    menus().hide(full);
    // Closing the full screen leaves nothing on any layer.
    EXPECT_THAT(menus().getActiveMenus(), testing::Each(nullptr));
    EXPECT_EQ(menus().getActiveMenusCount(), 0);
}

TEST_F(MenuManagerTest, EachLayerHoldsOneScreenAndRemembersTheOneBefore)
{
    const PlainScreen* full = show(0);
    const PlainScreen* first = show(2);
    PlainScreen* second = show(2);
    // Only a screen on the same layer is replaced; the full screen below stays active.
    EXPECT_TRUE(full->getIsActive());
    EXPECT_FALSE(first->getIsActive());
    EXPECT_EQ(menus().getPreviousMenu(2), first);

    // Showing a screen that is already up does not count as another show, but it does become its
    // own predecessor.
    menus().show(second);
    EXPECT_EQ(second->getShowCount(), 1);
    EXPECT_EQ(menus().getPreviousMenu(2), second);
}

TEST_F(MenuManagerTest, WhatIsAskedOntoAnOpenChestsLayerWaitsAndComesUpInTurn)
{
    GameScene* chest = menus().chestMenu;
    GameScene* noAds = menus().noAdsMenu;
    GameScene* noInternet = menus().noInternetMenu;
    show(0);
    menus().show(chest);
    // The first notice is asked for twice, and must still come up only once.
    for (GameScene* notice : {noAds, noInternet, noAds})
        menus().show(notice);
    step();
    EXPECT_TRUE(chest->getIsActive());
    EXPECT_FALSE(noAds->getIsActive());
    // The chest is already noted as the previous screen, although it is still open and nothing has
    // replaced it.
    EXPECT_EQ(menus().getPreviousMenu(3), chest);
    EXPECT_TRUE(menus().isWaiting(noAds) && menus().isWaiting(noInternet));

    // The chest leaves, and each notice comes up once, after the one before it has gone.
    menus().hide(chest);
    // The waiting notice needs this step; hiding the chest alone does not bring it up.
    step();
    EXPECT_EQ(menus().getActiveMenus()[3], noAds);
    EXPECT_EQ(menus().getPreviousMenu(3), nullptr);
    menus().hide(noAds);
    step();
    EXPECT_EQ(menus().getActiveMenus()[3], noInternet);
    menus().hide(noInternet);
    step();
    EXPECT_EQ(menus().getActiveMenus()[3], nullptr);
    EXPECT_EQ(noAds->getShowCount(), 1);

    // A notice that waits goes wherever it would have gone had it been up.
    menus().show(chest);
    menus().show(noAds);
    // Hiding a notice that is still waiting takes it out of the queue.
    menus().hide(noAds);
    menus().show(noInternet);
    // A full screen closes the chest and with it drops the notice that waits behind it, so the
    // step after this must bring nothing up.
    show(0);
    step();
    EXPECT_FALSE(chest->getIsActive());
    EXPECT_FALSE(menus().isWaiting(noAds) || menus().isWaiting(noInternet));
    // Skips layer 0, where the new full screen stands.
    EXPECT_THAT(std::span(menus().getActiveMenus()).subspan(1), testing::Each(nullptr));

    // Asked for again between the chest's leaving and the next frame, a notice comes up then, and only then.
    menus().show(chest);
    menus().show(noAds);
    menus().hide(chest);
    // The chest has gone, so the layer is free and the notice comes up without waiting for a step.
    // Its earlier place in the queue has to be cleared as well, or it would come up a second time.
    menus().show(noAds);
    EXPECT_TRUE(noAds->getIsActive());
    EXPECT_FALSE(menus().isWaiting(noAds));
    // Replaces the first notice directly, as no chest holds the layer any more.
    menus().show(noInternet);
    menus().hide(noInternet);
    step();
    EXPECT_EQ(menus().getActiveMenus()[3], nullptr) << "a notice that was replaced does not come back";
}

TEST_F(MenuManagerTest, TheBackKeyWaitsHalfARealSecond)
{
    // Ten times slower, so the 0.6 seconds waited in total are only 0.06 in the game's own time.
    // The second press counts because the delay is measured in real time.
    GameUtils::slowMoFactor = 10;
    PlainScreen* screen = show(0);
    runFor(0.4f);
    pressBack();
    EXPECT_EQ(screen->backPresses, 0);
    runFor(0.2f);
    pressBack();
    EXPECT_EQ(screen->backPresses, 1);
}

TEST_F(MenuManagerTest, TheMenuSessionCountsShowsAcrossRestarts)
{
    menus().show(menus().mainMenu);
    restart();
    // The boot, the call above and the restart each show the main menu once, which makes three.
    // The session is kept in the save, while the show count starts again with the new menu.
    EXPECT_EQ(menus().mainMenu->getMenuSession(), 3);
    EXPECT_EQ(menus().mainMenu->getShowCount(), 1);
}

TEST_F(MenuManagerTest, TheLoginButtonIsOfferedFromTheFirstRunUntilThePlayerLogsIn)
{
    constexpr const char* BUTTON = "login facebook0001.png";
    menus().show(menus().settingsMenu);
    runFor(1.5f);
    EXPECT_FALSE(showsFrame(BUTTON));

    SaveManager::instance->saveInt("launches", 1);
    // The open menu notices the changed value by itself within one step and need not be shown
    // again.
    step();
    EXPECT_TRUE(showsFrame("fb_reward_1.png.png"));
    tapFrame(BUTTON);
    EXPECT_EQ(host.social.loginRequests, 1);
    EXPECT_EQ(host.analytics.count("Press Facebook Button"), 1);

    host.social.loggedIn = true;
    // A login that succeeds later is picked up in the same way, and the reward's picture goes
    // together with the button.
    step();
    EXPECT_FALSE(showsFrame(BUTTON));
    EXPECT_FALSE(showsFrame("fb_reward_1.png.png"));
}

TEST_F(MenuManagerTest, APulsarSwingsAcrossItsRange)
{
    NodePulsar* pulsar = NodePulsar::create({1.f, 1.2f}, 2);
    pulsar->update(0.6f);
    // At 2 crossings per second the range takes 0.5 seconds, so after 0.6 the scale is held at the
    // upper end and the surplus is dropped. A further 0.25 seconds bring it half the way back, to
    // 1.1.
    EXPECT_FLOAT_EQ(pulsar->getScale(), 1.2f);
    pulsar->update(0.25f);
    EXPECT_FLOAT_EQ(pulsar->getScale(), 1.1f);
    pulsar->pause();
    pulsar->update(0.1f);
    // Pausing does not freeze the scale: it returns to the lower end of the range.
    EXPECT_FLOAT_EQ(pulsar->getScale(), 1.f);
}

TEST_F(MenuManagerTest, AnIconAndItsTextStayAlignedAsTheTextGrows)
{
    Node* icon = Node::create();
    icon->setContentSize({40, 40});
    AlignedIconText* price = AlignedIconText::create(icon, widgets::label("5"), TextAlign::Right);
    price->setText("12345");

    // With right alignment the right edge stays at 0, so longer text has to grow to the left.
    EXPECT_NEAR(price->getCascadeBoundingBox().right(), 0, 0.01);
    // The icon's width of 40 plus a gap of 1.
    EXPECT_FLOAT_EQ(price->getLabel()->getPositionX(), 41);
    price->setIconFirst(false);
    // With the text first, the icon takes the right end and its left edge lies one icon width
    // before 0.
    EXPECT_NEAR(icon->getWorldCascadeBoundingBox().x, -40, 0.01);
}

} // namespace
