// What the main menu does with a tap, the back key and each of its buttons.

#include "display/gui/mainmenu/MainMenu.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/RateFeedbackMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "upgrade/SaveManager.h"

using namespace engine;

namespace {

/// Buttons that the player calls back skip most of their usual wait.
constexpr float RECALL_DELAY_MS = -450.f;

// Plays the click and then shows the screen. Settings, the wheel and the potions panel go to the
// manager directly, so opening them plays no click from here.
void openWithClick(GameScene* screen)
{
    SoundManager::getInstance()->playButtonPress();
    MenuManager::instance->show(screen);
}

} // namespace

bool MainMenu::isAskingForRating()
{
    const MenuManager& menus = *MenuManager::instance;
    return menus.rateQuestionMenu->getIsActive() || menus.rateFeedbackMenu->getIsActive();
}

bool MainMenu::isInSettings()
{
    return MenuManager::instance->settingsMenu->getIsActive();
}

void MainMenu::onTap(Vec2 location)
{
    // A rating popup takes the whole tap, so the panels below it must not react: this test has to
    // stay ahead of the code that closes them.
    if (isAskingForRating())
        return;

    const MenuManager& menus = *MenuManager::instance;
    // A tap anywhere sends an open potions panel away through the same toggle as its button. The
    // isClosing test matters because onPotionsPress treats a closing panel as a closed one and
    // would open it again.
    if (menus.potionsMenu->getIsActive() && !menus.potionsMenu->isClosing())
        onPotionsPress();
    if (menus.friendsMenu->getIsActive())
        menus.friendsMenu->slideLeft();

    const bool onPanel = menus.friendsMenu->touchInsidePanel(location) || menus.potionsMenu->touchInsidePanel(location);
    // The notifications are asked only while the buttons are shown, and before the return below,
    // so they get the tap even if it goes no further.
    const bool onMessage = m_buttonsShown && menus.notificationMenu->checkTouch(location);
    if (m_playStarted || onPanel || onMessage || isInSettings() || menus.facebookLoginMenu->getIsActive())
        return;

    // With the buttons hidden, the first tap only brings them back; it takes another to reach
    // playCallback.
    if (m_buttonsShown)
        playCallback();
    else
        showButtons(RECALL_DELAY_MS);
}

void MainMenu::onBackPress(Key key)
{
    // The notifications overlay takes no keys; any other screen above this one does.
    const int overlays = NotificationMenu::instance->getIsActive() ? 1 : 0;
    // One active menu is allowed for, this one. With the notifications up as well the count is 2 -
    // 1 = 1 and the key is handled; with settings on top of both it is 3 - 1 = 2 and the key is
    // left alone.
    if (MenuManager::instance->getActiveMenusCount() - overlays > 1 || !needGoBack(key))
        return;
    // During the drop the key belongs to the run, which pauses.
    if (m_playStarted)
        return;

    if (m_buttonsShown) {
        engine::log("back onBackPress MainMenu end");
        Engine::current().quit();
    } else {
        engine::log("back onBackPress MainMenu showButtons");
        showButtons(RECALL_DELAY_MS);
    }
}

void MainMenu::onAchieveButtonPress()
{
    if (!isDropping() && AchievementMenu::instance->getIsNotActive())
        openWithClick(AchievementMenu::instance);
}

void MainMenu::onFriendsButtonPress()
{
    FriendsMenu* friends = MenuManager::instance->friendsMenu;
    // The open panel is tested before the drop, so the button can still slide it during a drop but
    // can't open it then.
    if (friends->getIsActive())
        friends->slideRight();
    else if (!isDropping())
        openWithClick(friends);
}

void MainMenu::loadScoresCallback()
{
    if (isDropping() || MenuManager::instance->friendsMenu->getIsActive())
        return;
    ScoresMenu::instance->updateSlot();
    openWithClick(ScoresMenu::instance);
}

void MainMenu::openSettings()
{
    if (!isDropping())
        MenuManager::instance->show(MenuManager::instance->settingsMenu);
}

void MainMenu::loadChooseCallback()
{
    if (!isDropping())
        openWithClick(Shop::instance);
}

void MainMenu::loadWheel()
{
    if (!isDropping())
        MenuManager::instance->show(SpinWheel::instance);
}

void MainMenu::onPotionsPress()
{
    MenuManager& menus = *MenuManager::instance;
    PotionsMenu& potions = *menus.potionsMenu;
    if (menus.pauseMenu->getIsActive())
        return;

    // The same handler serves a running level, where this menu is inactive: there the panel opens
    // through the HUD, and without a HUD nothing happens.
    if (getIsNotActive() && LevelScene::instance) {
        if (potions.getIsActive())
            potions.prepareToHide();
        else if (GameHud::instance)
            GameHud::instance->openPotions();
    } else if (potions.getIsNotActive() || potions.isClosing()) {
        // This branch also takes a panel that is still closing, so it is taken down first and then
        // shown afresh.
        menus.hide(&potions);
        menus.show(&potions);
        hideLogo();
    } else {
        potions.prepareToHide();
        // The logo comes back only if no notification is up at that moment.
        if (menus.notificationMenu->getIsNotActive())
            showLogo();
    }
}

void MainMenu::showSpinVideo()
{
    // The wait for the next free spin starts and the permission is cleared on the press itself;
    // neither depends on how the video ends.
    m_schedule.setNextFreeSpinTime();
    SocialManager::instance->showVideoAd(SocialManager::FREE_SPIN_VIDEO);
    SaveManager::instance->saveInt("videoAllowedByTimer", 0);
    SaveManager::instance->flush();
}
