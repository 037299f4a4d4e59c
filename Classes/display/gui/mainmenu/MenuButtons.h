#pragma once

#include "display/gui/mainmenu/NewButtonType.h"
#include "display/gui/mainmenu/NodeSpawner.h"
#include "engine/core/Geometry.h"

#include <array>
#include <optional>

class CountBadge;
class MainMenu;
class MainMenuNewButton;

/// The main menu's two columns of buttons, and the free video's button above the right one. Most of them appear only
/// once the player has a use for them.
class MenuButtons {
public:
    /// Adds its nodes to the menu.
    explicit MenuButtons(MainMenu& menu);

    /// Puts the columns in place for a new showing of the menu, or hides them altogether.
    void reset(bool visible);
    void slideIn(float delayMs);
    void slideOut();
    /// Sinks both columns below the screen as a run starts.
    void drop();
    void slideInVideo();
    void blinkAchievements();
    void update(float dt);

    [[nodiscard]] MainMenuNewButton* getSideButton(NewButtonType type) const;
    [[nodiscard]] bool hasSideButtonNews() const;
    [[nodiscard]] engine::MenuItem* getFriends() const { return m_friends; }
    [[nodiscard]] engine::MenuItem* getAchievements() const { return m_achievements; }

private:
    void buildLeftColumn();
    void buildRightColumn();
    void updateLeftColumn();
    [[nodiscard]] std::array<MainMenuNewButton*, 4> sideButtons() const
    {
        return {m_shop, m_wheel, m_potions, m_video};
    }

    MainMenu& m_menu;
    engine::Node* m_leftColumn = nullptr;
    engine::MenuItem* m_achievements = nullptr;
    engine::MenuItem* m_friends = nullptr;
    engine::MenuItem* m_scores = nullptr;
    CountBadge* m_achievementsBadge = nullptr;
    std::optional<NodeSpawner> m_leftSpawner;

    engine::Node* m_rightColumn = nullptr;
    MainMenuNewButton* m_shop = nullptr;
    MainMenuNewButton* m_wheel = nullptr;
    MainMenuNewButton* m_potions = nullptr;
    MainMenuNewButton* m_video = nullptr;
    std::optional<NodeSpawner> m_rightSpawner;

    float m_columnY;
    engine::Vec2 m_videoHome;
    float m_videoOffset = 0.f;
    float m_blink = 0.f; ///< 1 at the height of the achievements button's blink.
    engine::Lifetime m_lifetime;
};
