/*
 * Plays through the main menu as a user would: booting, letting game time or the clock pass,
 * tapping frames and texts, then reading the screen and the menu's state. The tests cover the idle
 * buttons, the drop that leads from the menu into a run, the timed offers and questions, the
 * counters on the side buttons and the falling stones. Values that the game should find at its
 * start are preset before boot, while restart and leaveRunBy show what outlives a session or a
 * run.
 */
#include "display/gui/mainmenu/MainMenu.h"
#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/input/Menu.h"
#include "support/ScreenFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class MainMenuTest : public ScreenFixture {
protected:
    // The instance is looked up on each call, so that a test which restarts the game or leaves a
    // run does not hold on to an earlier menu.
    static MainMenu& menu() { return *MainMenu::instance; }
    static bool isQuitting() { return Engine::current().isQuitting(); }

    /// Starts a run and leaves it through a button of the pause screen.
    void leaveRunBy(std::string_view button)
    {
        openRun();
        step();
        tapFrame("Button pause0001.png");
        // The pause screen needs this time to come in before its buttons can be tapped. The reload
        // that follows has to finish before the caller looks at the menu.
        runFor(0.7f);
        tapFrame(button);
        waitForReload();
        step();
    }
};

TEST_F(MainMenuTest, TheFirstMenuRemindsOfTheLoginOnceAndOffersOnlyTheTap)
{
    presetSaved("launches", 0);
    boot();
    runFor(1);
    // While the login reminder is open, a tap beside it must not start the run.
    tap(Vec2{320, 60});
    EXPECT_FALSE(menu().isPlayStarted());
    tapText("Maybe later");
    runFor(13);
    EXPECT_TRUE(showsText("Tap to play"));
    EXPECT_FALSE(showsFrame("shop_button0001.png") || showsFrame("Button settings0001.png"));

    // On the second start the reminder stays away, and the same kind of tap now begins the drop
    // into the run.
    restart();
    EXPECT_TRUE(MenuManager::instance->facebookLoginMenu->getIsNotActive());
    tap(screenCenter());
    EXPECT_NE(LevelScene::instance, nullptr);
    EXPECT_FALSE(menu().sheepCanJump());
    // The buttons must not slip in during the drop. The menu is still there for this first second
    // and has to be gone within the next one.
    EXPECT_FALSE(runUntil([&] { return showsFrame("shop_button0001.png"); }, 1));
    EXPECT_TRUE(runUntil([] { return menu().getIsNotActive(); }, 1));
}

TEST_F(MainMenuTest, IdleButtonsLeaveAndComeBackBeforeATapPlaysOrTheBackKeyQuits)
{
    boot();
    open(MenuManager::instance->settingsMenu);
    // Idle time runs on under the settings, but the buttons stay while that window is open. They
    // leave within a second of its closing.
    runFor(12);
    EXPECT_TRUE(menu().areButtonsShown());
    pressBack();
    runFor(1);
    EXPECT_TRUE(showsText("Tap to continue"));
    EXPECT_FALSE(showsFrame("Button settings0001.png"));

    // With the buttons gone, the first tap only brings them back and does not play. The back key
    // works the same way below: the first press wakes the buttons and only the second quits.
    tap(screenCenter());
    EXPECT_TRUE(menu().areButtonsShown());
    EXPECT_FALSE(menu().isPlayStarted());
    runFor(11.5f);
    pressBack();
    EXPECT_TRUE(menu().areButtonsShown());
    EXPECT_FALSE(isQuitting());
    pressBack();
    EXPECT_TRUE(isQuitting());
}

TEST_F(MainMenuTest, TheBackKeyDuringTheDropDoesNotQuit)
{
    boot();
    runFor(1);
    tap(screenCenter());
    pressBack();
    EXPECT_FALSE(isQuitting());
}

TEST_F(MainMenuTest, AButtonThatIsLiftedDuringTheDropOpensNothing)
{
    boot();
    runFor(2);
    const Vec2 shop = NodeSearch::boundsOnScreen(*findFrame("shop_button0001.png")).center();
    // A second finger holds the shop button while the first one taps to play. Lifting it
    // afterwards must not count as a click, or the shop would open over the drop.
    touchDown(shop, 1);
    tap(screenCenter());
    touchUp(shop, 1);
    EXPECT_EQ(MenuManager::instance->getCurrentMenu(), MainMenu::instance);
    EXPECT_TRUE(MenuManager::instance->shop->getIsNotActive());
}

TEST_F(MainMenuTest, EachButtonAnswersItsFirstPressAndNoneLooksPressableDuringTheDrop)
{
    // The potions button shows only once a potion has been collected, so it has to be preset for
    // all four buttons to be there.
    presetSaved("hasEverCollectedPotion", 1);
    presetSaved("crystall", 500);
    boot();
    const MenuManager& menus = *MenuManager::instance;
    const std::vector<std::pair<const char*, GameScene*>> buttons{{"shop_button0001.png", menus.shop},
                                                                  {"wheel button new0001.png", menus.spinWheel},
                                                                  {"potions button.png", menus.potionsMenu},
                                                                  {"Button settings0001.png", menus.settingsMenu}};
    // The item is looked up anew each time through its frame. The cast gives null if the frame's
    // parent is no MenuItem, so callers first make sure that the frame is shown.
    const auto itemOf = [this](const char* frame) { return dynamic_cast<MenuItem*>(findFrame(frame)->getParent()); };

    for (const auto& [frame, screen] : buttons) {
        // The moment that the last of the buttons has come in.
        ASSERT_TRUE(runUntil([&] { return showsFrame(frame) && itemOf(frame)->isEnabled(); }, 1.5f)) << frame;
        const Vec2 centre = NodeSearch::boundsOnScreen(*findFrame(frame)).center();
        touchDown(centre);
        EXPECT_TRUE(itemOf(frame)->isPressed()) << frame;
        // The press is held for a few frames, so that it spans updates of the menu as a real
        // finger would.
        step(5);
        touchUp(centre);
        step();
        EXPECT_TRUE(screen->getIsActive()) << frame;
        // Hiding and showing the menu makes the buttons come in again, so each one is tried right
        // after it has become usable.
        MenuManager::instance->hide();
        MenuManager::instance->show(&menu());
    }

    // All buttons have to be in place before the drop starts; otherwise the check below could pass
    // for buttons that were merely not ready yet.
    runFor(1.5f);
    tap(screenCenter());
    for (const auto& [frame, screen] : buttons) {
        const Vec2 centre = NodeSearch::boundsOnScreen(*findFrame(frame)).center();
        touchDown(centre);
        EXPECT_FALSE(itemOf(frame)->isPressed()) << frame;
        touchUp(centre);
        EXPECT_TRUE(screen->getIsNotActive()) << frame;
    }
}

TEST_F(MainMenuTest, AWindowLeftBehindAnotherWakesAtTheFirstClick)
{
    boot();
    runFor(2);
    loseFocus();
    // Twenty seconds are longer than the idle time that takes the buttons away in a focused
    // window. Here a single click must still reach the shop.
    runFor(20);
    const Vec2 shop = NodeSearch::boundsOnScreen(*findFrame("shop_button0001.png")).center();
    clickInWindow(shop);
    EXPECT_TRUE(MenuManager::instance->shop->getIsActive());
}

TEST_F(MainMenuTest, ARunThatIsLeftDuringTheDropLeadsToAMenuThatWorks)
{
    boot();
    runFor(1);
    tap(screenCenter());
    // During the drop the back key pauses the run, and the main menu is still active behind the
    // pause screen when the run is left.
    pressBack();
    runFor(1);
    ASSERT_TRUE(MainMenu::instance->getIsActive());
    tapFrame("Button menue.png");
    EXPECT_TRUE(runUntil([this] { return showsText("Tap to play"); }));
    EXPECT_FALSE(MainMenu::instance->isPlayStarted());
}

TEST_F(MainMenuTest, TheFreeVideoComesBackOnATimerThatSurvivesARestart)
{
    boot();
    runFor(2);
    EXPECT_FALSE(showsText("+10 free"));
    advanceClock(200s);
    restart();
    // The timer starts at 300 seconds. About 2 pass before the clock is moved by 200, which leaves
    // some 98, and a restart must not set it back.
    EXPECT_NEAR(menu().getSpinTimeLeft(), 95, 5);

    advanceClock(100s);
    runFor(1);
    tapText("+10 free");
    EXPECT_EQ(host.java.videosShown, 1);
    // Taking the video starts the full wait again, and the offer disappears with it.
    EXPECT_NEAR(menu().getSpinTimeLeft(), 300, 1);
    EXPECT_FALSE(showsText("+10 free"));
}

TEST_F(MainMenuTest, ARatingIsAskedForAfterARunOnceTimeAndRunsHaveAddedUp)
{
    setConfig("ETC.ratingRequestTime", "[1, 2, 3]");
    setConfig("ETC.ratingRequestGameplays", "[2]");
    boot();
    const RateQuestionMenu& question = *MenuManager::instance->rateQuestionMenu;
    // Two minutes are more than the first entry of one minute, so after the first run only the
    // number of runs is still lacking.
    advanceClock(2min);
    leaveRunBy("Button menue.png");
    EXPECT_TRUE(question.getIsNotActive());

    // A restart passes through the menu, but leaves the question for the next real visit.
    leaveRunBy("gui-gui restart0001.png");
    EXPECT_EQ(menu().getRatingTimeLeft(), 0);
    leaveRunBy("Button menue.png");
    EXPECT_TRUE(question.getIsActive());
    // Once the question has been asked, the next entry of the list applies: 2 minutes, or 120
    // seconds.
    EXPECT_NEAR(menu().getRatingTimeLeft(), 120, 1);
    EXPECT_EQ(SaveManager::instance->getInt("RatingRequest_gameplays"), 6 + 2);

    tap(Vec2{320, 60});
    EXPECT_FALSE(menu().isPlayStarted());
}

TEST_F(MainMenuTest, SideButtonsCountWhatWaitsBehindThem)
{
    presetSaved("tokens", 2);
    presetSaved("crystall", 5000);
    boot();
    runFor(2);
    const MainMenuNewButton& wheel = *menu().getSideButton(NewButtonType::Wheel);
    // Two tokens and one spin that the crystals can pay for make 3. Taking the tokens leaves 1,
    // and taking the crystals leaves nothing, so the glow goes out too.
    EXPECT_TRUE(showsText("3"));
    UpgradeManager::instance->addTokens(-2);
    EXPECT_EQ(wheel.getAmount(), 1);
    UpgradeManager::instance->removeCrystalls(5000);
    step();
    EXPECT_FALSE(wheel.hasSomething() || wheel.getGlow()->isVisible());

    EXPECT_FALSE(showsFrame("potions button.png"));
    SaveManager::instance->saveInt("hasEverCollectedPotion", 1);
    step();
    // Once the button has appeared it stays, even if the saved value drops back to 0, and the tap
    // below relies on that.
    SaveManager::instance->saveInt("hasEverCollectedPotion", 0);
    step();
    tapFrame("potions button.png");
    runFor(12);
    EXPECT_TRUE(PotionsMenu::instance->getIsActive() && menu().areButtonsShown());
}

TEST_F(MainMenuTest, SeasonItemsOfTheLastRunAreCountedOnce)
{
    openRun();
    LevelScene::countCollected(CollectableType::SeasonItem, 3);
    // The key depends on the season of this run, so it is built before the run is left.
    const std::string key = "collectables" + std::to_string(seasonIndex(LevelScene::lastGameSkin)) + "SaveKey";
    leaveRunBy("Button menue.png");
    const float restingScale = menu().getAchievementsButton()->getScale();
    // The count shows as a swelling of the button, at least a tenth above its resting size.
    EXPECT_TRUE(runUntil([&] { return menu().getAchievementsButton()->getScale() > restingScale * 1.1f; }, 3));

    // Showing the menu again must not add the same 3 items a second time.
    MenuManager::instance->hide();
    MenuManager::instance->show(&menu());
    EXPECT_EQ(SaveManager::instance->getInt(key), 3);
}

TEST_F(MainMenuTest, TremorsDropStonesOneShowerAtATime)
{
    boot();
    const auto stones = [] { return menu().countObjects(GameObjectType::MenuFallStone); };
    for (int shower = 0; shower < 2; ++shower) {
        ASSERT_TRUE(runUntil([&] { return stones() > 0; }, 19.5f));
        // This is read on the first frame that has stones, so a shower has to arrive as a whole.
        // It must also be gone before the next one begins.
        EXPECT_THAT(stones(), testing::AllOf(testing::Ge(10), testing::Le(17)));
        ASSERT_TRUE(runUntil([&] { return stones() == 0; }, 3));
    }
}

} // namespace
