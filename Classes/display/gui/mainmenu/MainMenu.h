#pragma once

#include "display/gui/GameScene.h"
#include "display/gui/mainmenu/MenuSchedule.h"
#include "display/gui/mainmenu/NewButtonType.h"
#include "utils/ConfigurableObject.h"

#include <memory>

class BonusBanner;
class MainMenuNewButton;
class MenuButtons;
class MenuCounters;
class MenuScenery;
class MenuTitle;

/// The start screen: the chosen character idles on a ledge over the shaft, between two columns of buttons. A tap
/// breaks the ledge; the level is built underneath and the menu takes itself away once the character has dropped out
/// of sight. Left alone, it sends its buttons away until the next tap.
/// MainMenu.cpp is its life and its frame; MainMenuInput.cpp is what taps, keys and buttons do.
class MainMenu final : public GameScene, public ConfigurableObject {
public:
    static inline MainMenu* instance = nullptr;

    MainMenu();
    ~MainMenu() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    void changeColors() override;
    void releaseColors() override;
    void onConfigChanged() override;
    void onBackPress(engine::Key key) override;

    /// A tap on the screen. The notifications overlay passes on those that it keeps from the buttons under it.
    void onTap(engine::Vec2 location);

    // Starting a run.
    void playCallback();
    void breakStones();
    [[nodiscard]] bool isPlayStarted() const { return m_playStarted; }
    /// False while the character is still dropping off the ledge.
    [[nodiscard]] bool sheepCanJump() const;

    // The buttons.
    void showButtons(float delayMs);
    void hideButtons();
    [[nodiscard]] bool areButtonsShown() const { return m_buttonsShown; }
    /// How often the menu has been left alone for long enough to hide its buttons.
    [[nodiscard]] int getDemoModeEntries() const { return m_demoModeEntries; }
    /// The runs ever started, as of the last show().
    [[nodiscard]] int getLaunches() const { return m_launches; }
    /// Null for the result screen's kind of button.
    [[nodiscard]] MainMenuNewButton* getSideButton(NewButtonType type) const;
    [[nodiscard]] engine::Node* getFriendsButton() const;
    [[nodiscard]] engine::Node* getAchievementsButton() const;
    /// The line that says what a tap will do.
    [[nodiscard]] const engine::Node* getPrompt() const;
    /// Whether any side button that may be shown has something new.
    [[nodiscard]] bool hasSideButtonNews() const;
    void blinkAchievementButton();

    // What the buttons do.
    void onAchieveButtonPress();
    void onFriendsButtonPress();
    void loadScoresCallback();
    void openSettings();
    void loadChooseCallback();
    void loadWheel();
    /// Opens or closes the potions panel, also inside a run.
    void onPotionsPress();
    void showSpinVideo();

    // The conditions of the hint bubbles.
    [[nodiscard]] bool needShopTip() const;
    [[nodiscard]] bool needPotionsTip() const;
    [[nodiscard]] bool getButtonsActiveForTips() const;

    /// Seconds until the free video comes back.
    [[nodiscard]] int getSpinTimeLeft() const { return m_schedule.getSpinTimeLeft(); }
    /// Seconds until the rating request is due.
    [[nodiscard]] int getRatingTimeLeft() const { return m_schedule.getRatingTimeLeft(); }

    void updateCoinText();
    void hideLogo();
    void showLogo();
    [[nodiscard]] engine::Node* getBirdParent() const;

private:
    /// The buttons are still within reach for a moment after the run has begun, and must open nothing over it.
    [[nodiscard]] bool isDropping() const { return getIsActive() && m_playStarted; }
    [[nodiscard]] static bool isAskingForRating();
    [[nodiscard]] static bool isInSettings();
    void updateIdleButtons(float dt);
    [[nodiscard]] bool isPromptUnderPotions() const;
    void updateOffers();
    void showFreeSpinButton();
    void showViolenceTip();
    void showCollectedSeasonItems();
    void remindOfLogin() const;
    void reportVisit(const char* name, const char* action) const;

    MenuSchedule m_schedule;
    std::unique_ptr<MenuScenery> m_scenery;
    std::unique_ptr<MenuButtons> m_buttons;
    std::unique_ptr<MenuTitle> m_title;
    std::unique_ptr<MenuCounters> m_counters;
    BonusBanner* m_bonusBanner = nullptr;

    int m_launches = 0;
    int m_demoModeEntries = 0;
    float m_idleSecondsLeft = 1e10f;
    bool m_buttonsShown = true;
    bool m_playStarted = false;
    bool m_freeSpinShown = false;
};
