#pragma once

#include "display/gui/GameScene.h"
#include "social/FriendData.h"

#include <string>
#include <vector>

class FriendIcon;

/// The panel that slides in from the main menu's left edge: one scrolling column of the simulated friends, the real
/// ones and a run of invite cells. The column is kept between showings until the friends change.
class FriendsMenu : public GameScene {
public:
    FriendsMenu();

    void show() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;

    /// Slides in.
    void slideRight();
    /// Slides out and hides.
    void slideLeft();
    [[nodiscard]] bool touchInsidePanel(engine::Vec2 point) const;
    /// What scrolls: the column and the hint beside its first invite cell.
    [[nodiscard]] const engine::Node* getScrollingContent() const { return m_content; }

private:
    void buildHint();
    void rebuildColumn(std::vector<FriendData> friends);
    void addBackground(float height, float factor);
    void showHintOnce();
    void updateHint(float dt);
    void reportFriendsEvent(std::string name, std::string action) const;

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    [[nodiscard]] float limitPanelPos(float y) const;

    engine::Node* m_dimmer = nullptr;
    engine::Node* m_content = nullptr;
    engine::Node* m_column = nullptr; ///< The background tiles and the cells.
    engine::Node* m_hint = nullptr;
    engine::Node* m_hintArrow = nullptr;
    std::vector<FriendIcon*> m_cells;
    std::vector<std::string> m_friendIds; ///< Whom the column was built for.
    float m_panelWidth = 0.f;

    float m_panelOffsetX = 0.f;
    float m_dimmerAlpha = 0.f;
    float m_hintAlpha = 1.f;
    float m_hintDirection = 1.f;

    bool m_dragging = false;
    float m_scrollY = 0.f;
    float m_scrollAtTouchStart = 0.f;
    float m_scrollVelocity = 0.f;
    float m_dragDistance = 0.f;
};
