#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <vector>

class GameScene;
class AchievementMenu;
class AwardMenu;
class ChestMenu;
class CountryPositionMenu;
class CreditsMenu;
class FacebookInstallMenu;
class FacebookLoginMenu;
class FriendsMenu;
class LoadingMenu;
class LocalNotificationWarning;
class MainMenu;
class NoAdsMenu;
class NoInternetMenu;
class UnreadableSaveMenu;
class NotificationMenu;
class PauseMenu;
class PotionsMenu;
class RateFeedbackMenu;
class RateQuestionMenu;
class ScoresMenu;
class SettingsMenu;
class Shop;
class SpinWheel;
class TwitterMenu;

/// Builds every managed screen once, keeps it for the life of the app, and decides which screen is up on each of ten
/// layers. Layer 0 holds the full-screen menus; panels, notices and overlays lie above it.
class MenuManager {
public:
    static constexpr int LAYER_COUNT = 10;
    using Layers = std::array<GameScene*, LAYER_COUNT>;

    static inline MenuManager* instance = nullptr;

    MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;
    ~MenuManager();

    /// The app is ending and lets its screens go, the one time that they may.
    [[nodiscard]] static bool isLettingScreensGo() { return !instance || instance->m_closing; }

    // The screens, in the order in which they are built; each is null until then.
    AchievementMenu* achievementMenu = nullptr;
    Shop* shop = nullptr;
    MainMenu* mainMenu = nullptr;
    ScoresMenu* scoresMenu = nullptr;
    TwitterMenu* twitterMenu = nullptr;
    FriendsMenu* friendsMenu = nullptr;
    NotificationMenu* notificationMenu = nullptr;
    LoadingMenu* loadingMenu = nullptr;
    PauseMenu* pauseMenu = nullptr;
    AwardMenu* awardMenu = nullptr;
    LocalNotificationWarning* localNotificationWarning = nullptr;
    SpinWheel* spinWheel = nullptr;
    PotionsMenu* potionsMenu = nullptr;
    SettingsMenu* settingsMenu = nullptr;
    CreditsMenu* creditsMenu = nullptr;
    FacebookLoginMenu* facebookLoginMenu = nullptr;
    RateQuestionMenu* rateQuestionMenu = nullptr;
    RateFeedbackMenu* rateFeedbackMenu = nullptr;
    FacebookInstallMenu* facebookInstallMenu = nullptr;
    NoAdsMenu* noAdsMenu = nullptr;
    NoInternetMenu* noInternetMenu = nullptr;
    ChestMenu* chestMenu = nullptr;
    CountryPositionMenu* countryPositionMenu = nullptr;
    UnreadableSaveMenu* unreadableSaveMenu = nullptr;

    /// Replaces whatever is on the screen's layer. A full-screen menu also closes everything above it, except the
    /// notification warning. Null hides everything. A screen asked onto the layer of an open chest waits, and comes up
    /// once that layer is free.
    void show(GameScene* screen);
    /// Hiding a full-screen menu hides everything. A screen that is not up is left alone, and no longer waits.
    void hide(GameScene* screen);
    void hide();
    /// Hides every screen that is not in the list, and forgets those of them that wait.
    void hide(const std::vector<GameScene*>& keep);

    [[nodiscard]] bool isMenuActive(const GameScene* screen) const;
    /// Asked for while an open chest held its layer, and not yet up.
    [[nodiscard]] bool isWaiting(const GameScene* screen) const;
    /// The full-screen menu that is up, or null.
    [[nodiscard]] GameScene* getCurrentMenu() const { return m_active[0]; }
    /// What is up on each layer; null where nothing is.
    [[nodiscard]] const Layers& getActiveMenus() const { return m_active; }
    /// What was on the layer when a screen was last asked onto it.
    [[nodiscard]] GameScene* getPreviousMenu(int layer) const { return m_previous.at(layer); }
    [[nodiscard]] int getActiveMenusCount() const;

    void changeColors();
    void releaseColors();
    void update(float dt);

private:
    void createScreens();
    template <typename Screen>
    void create(Screen*& screen, const char* name);
    void hideLayer(int layer);
    void wait(GameScene* screen);
    void showWaitingScreens();
    void showNotificationsIfDue();

    std::vector<engine::Ref<GameScene>> m_screens;
    bool m_closing = false;
    Layers m_active{};
    Layers m_previous{};
    /// In the order in which they were asked for.
    std::vector<GameScene*> m_waiting;
};
