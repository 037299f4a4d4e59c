/*
 * Owns the screens and decides which one each layer shows. m_active holds at most one screen for a
 * layer; show() and hide() change it and tell the screens concerned. Layer 0 is special: showing
 * or hiding a screen there clears the other layers too, except that showing spares one warning. A
 * screen that would replace an open chest goes on a waiting list, which update() works off as
 * layers become free.
 */
#include "display/gui/MenuManager.h"

#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/loading/LoadingMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/popups/AwardMenu.h"
#include "display/gui/popups/CountryPositionMenu.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/popups/RateFeedbackMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/popups/UnreadableSaveMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/TwitterMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "display/gui/settings/CreditsMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Log.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr int FULL_SCREEN_LAYER = 0;
constexpr int NOTIFICATION_LAYER = 4;

} // namespace

MenuManager::MenuManager()
{
    check(instance == nullptr);
    // Set before the screens are built, so that their constructors can already reach the manager;
    // the destructor clears it only after the last screen has been let go.
    instance = this;
    createScreens();
}

MenuManager::~MenuManager()
{
    m_closing = true;
    // With every layer empty, a screen that asks to be hidden while it is destroyed finds nothing
    // to do, and no pointer to a deleted screen is left here.
    m_active = {};
    // Later screens lean on earlier ones, so they go first.
    for (; !m_screens.empty(); m_screens.pop_back())
        m_screens.back()->removeFromParent();
    instance = nullptr;
}

template <typename Screen>
void MenuManager::create(Screen*& screen, const char* name)
{
    engine::log("create %s", name);
    const auto created = Ref<Screen>::make();
    m_screens.emplace_back(created);
    // The list holds the reference that keeps the screen alive. `screen` is a plain pointer,
    // assigned only once the constructor has returned.
    screen = created.get();
}

void MenuManager::createScreens()
{
    // Destruction runs through this order backwards, so a screen belongs below those that it uses.
    create(achievementMenu, "AchievementMenu");
    create(shop, "Shop");
    create(mainMenu, "MainMenu");
    create(scoresMenu, "ScoresMenu");
    create(twitterMenu, "TwitterMenu");
    create(friendsMenu, "FriendsMenu");
    create(notificationMenu, "NotificationMenu");
    create(loadingMenu, "LoadingMenu");
    create(pauseMenu, "PauseMenu");
    create(awardMenu, "AwardMenu");
    create(localNotificationWarning, "LocalNotificationWarning");
    create(spinWheel, "SpinWheel");
    create(potionsMenu, "PotionsMenu");
    create(settingsMenu, "SettingsMenu");
    create(creditsMenu, "CreditsMenu");
    create(facebookLoginMenu, "FacebookLoginMenu");
    create(rateQuestionMenu, "RateQuestionMenu");
    create(rateFeedbackMenu, "RateFeedbackMenu");
    create(facebookInstallMenu, "FacebookInstallMenu");
    create(noAdsMenu, "NoAdsMenu");
    create(noInternetMenu, "NoInternetMenu");
    create(chestMenu, "ChestMenu");
    create(countryPositionMenu, "CountryPositionMenu");
    create(unreadableSaveMenu, "UnreadableSaveMenu");
}

void MenuManager::show(GameScene* screen)
{
    if (!screen) {
        hide();
        return;
    }

    const int layer = screen->getLayer();
    m_previous.at(layer) = m_active.at(layer);
    if (isMenuActive(screen))
        return;

    if (layer == FULL_SCREEN_LAYER)
        hide(std::vector<GameScene*>{localNotificationWarning});
    // A chest's price, its level and its cards' prizes are settled when its screen closes: replacing it would lose
    // the cards that are not yet collected.
    if (m_active[layer] && m_active[layer] == chestMenu) {
        wait(screen);
        return;
    }
    // Once up, it has been seen: a screen that later replaces it does not bring it back.
    std::erase(m_waiting, screen);
    hideLayer(layer);
    m_active[layer] = screen;
    screen->show();
}

void MenuManager::wait(GameScene* screen)
{
    // A screen that is asked for repeatedly is queued once and keeps its place.
    if (!isWaiting(screen)) {
        engine::log("%s waits for the chest", screen->getName().c_str());
        m_waiting.push_back(screen);
    }
}

void MenuManager::hide(GameScene* screen)
{
    // A screen that is still waiting is on no layer, so this is what calls it off.
    std::erase(m_waiting, screen);
    if (!isMenuActive(screen))
        return;

    // The layer is looked up in m_active and not asked of the screen, because setLayer() may have
    // changed it since the screen was shown.
    hideLayer(GameUtils::indexOf(m_active, screen));
    if (screen->getLayer() == FULL_SCREEN_LAYER)
        hide(std::vector<GameScene*>{});
}

void MenuManager::hide()
{
    engine::log("notification kill menus");
    hide(std::vector<GameScene*>{});
}

void MenuManager::hide(const std::vector<GameScene*>& keep)
{
    // Had they come up, they would go now.
    std::erase_if(m_waiting, [&](const GameScene* screen) { return GameUtils::indexOf(keep, screen) < 0; });
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        // The null of an empty layer is not in `keep` either; hideLayer() passes over it.
        if (GameUtils::indexOf(keep, m_active[layer]) < 0)
            hideLayer(layer);
    }
}

void MenuManager::hideLayer(int layer)
{
    // The layer is free before the screen hears of it, because a screen that hides may show or hide others.
    if (GameScene* screen = std::exchange(m_active[layer], nullptr))
        screen->hide();
}

bool MenuManager::isMenuActive(const GameScene* screen) const
{
    // Empty layers hold null, so without the first test a null screen would count as active.
    return screen && GameUtils::indexOf(m_active, screen) >= 0;
}

bool MenuManager::isWaiting(const GameScene* screen) const
{
    return GameUtils::indexOf(m_waiting, screen) >= 0;
}

int MenuManager::getActiveMenusCount() const
{
    // Goes by the screens' own flags, so one that is being hidden counts until its hide() clears
    // the flag, though its layer is already free.
    return static_cast<int>(std::ranges::count_if(m_screens, &GameScene::getIsActive));
}

void MenuManager::changeColors()
{
    for (const Ref<GameScene>& screen : m_screens)
        screen->changeColors();
}

void MenuManager::releaseColors()
{
    for (const Ref<GameScene>& screen : m_screens)
        screen->releaseColors();
}

void MenuManager::update(float dt)
{
    // The layers are read as the loop reaches them: a screen put on a higher layer during this
    // pass is still updated in it, one on a lower layer is not.
    for (GameScene* screen : m_active) {
        if (screen)
            screen->update(dt);
    }
    // Waiting screens come before notifications, so they have first call on a layer that was freed
    // in this update.
    showWaitingScreens();
    showNotificationsIfDue();
}

// Walks a copy, because show() erases from m_waiting. If two screens wait for layer 2, the first
// takes it, and the second finds it taken and stays on the list.
void MenuManager::showWaitingScreens()
{
    // One at a time on each layer, so that none is replaced before it was seen. Showing one takes it off the list.
    for (GameScene* screen : std::vector(m_waiting)) {
        if (!m_active.at(screen->getLayer()))
            show(screen);
    }
}

void MenuManager::showNotificationsIfDue()
{
    if (m_active[NOTIFICATION_LAYER] || !notificationMenu->needShow())
        return;
    // The menu's own layer has to be 4, or the check below fails.
    show(notificationMenu);
    check(m_active[NOTIFICATION_LAYER] == notificationMenu);
}
