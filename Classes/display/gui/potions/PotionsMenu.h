#pragma once

#include "display/gui/GameScene.h"
#include "display/gui/potions/PotionType.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class PotionIcon;

/// The panel that slides in from the right, over the main menu or a paused run, where potions are bought and switched
/// on. The run asks it which potions are active; it saves the stocks.
class PotionsMenu final : public GameScene {
public:
    static inline PotionsMenu* instance = nullptr;

    PotionsMenu();
    ~PotionsMenu() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;

    [[nodiscard]] PotionIcon* getIcon(PotionType type) const { return m_icons[static_cast<std::size_t>(type)]; }
    [[nodiscard]] const std::array<PotionIcon*, POTION_TYPES.size()>& getIcons() const { return m_icons; }
    [[nodiscard]] bool potionIsActive(PotionType type) const;
    [[nodiscard]] int getTotalPotionsAmount() const;
    /// The potions that are not switched on.
    [[nodiscard]] int getNewPotionsAmount() const;

    /// The main menu shows or a run starts. In the main menu the panel peeks out when there is a new potion.
    void onMenuShown();
    /// Starts sliding out.
    void prepareToHide();
    [[nodiscard]] bool isClosing() const { return m_closing; }
    /// Hides at once.
    void kill();
    void close();
    void stopAutoClose() { m_autoCloseTimer = -1; }
    [[nodiscard]] bool touchInsidePanel(engine::Vec2 point) const;
    /// Whether a part of the open panel, its hints, buttons and bubbles included, is drawn into a part of the screen.
    [[nodiscard]] bool panelCovers(const engine::Rect& box) const;

    void save() const;
    void load();

    /// For analytics: the main menu is showing, and no run has begun under it.
    [[nodiscard]] static bool isInMainMenu();

private:
    void createPanel();
    void placePanel();
    [[nodiscard]] float parkedX() const;
    [[nodiscard]] bool interruptsRun() const;
    void tryShowCount() const;
    void report(const char* name, const char* action) const;

    std::array<PotionIcon*, POTION_TYPES.size()> m_icons{};
    engine::Node* m_panel = nullptr;
    engine::Sprite* m_back = nullptr;
    engine::Sprite* m_dimmer = nullptr;
    engine::Label* m_continueLabel = nullptr;
    engine::Node* m_closeButton = nullptr;

    bool m_open = false;
    bool m_closing = false;
    bool m_openedOutsideRun = true;
    /// Seconds; off unless above 0.
    float m_autoCloseTimer = -1;
    float m_panelX = 0;
    float m_dimmerAlpha = 0;
};
