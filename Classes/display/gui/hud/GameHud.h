#pragma once

#include "display/fx/Steady.h"
#include "engine/scene/Layer.h"

#include <array>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine
class AlignedIconText;
class MainMenuNewButton;
class ResultMenu;

/// What lies over a run: the pause button, the coin counter, the active potions, for the first seconds a button
/// to the potions panel, and at the end the result screen, which it makes, steps and frees.
class GameHud : public Steady<engine::Layer> {
public:
    static inline GameHud* instance = nullptr;

    [[nodiscard]] static GameHud* create() { return engine::make<GameHud>(); }
    GameHud();
    ~GameHud() override;

    void update(float dt) override;

    // Neither opens while one of the two is open.
    void showPauseMenu();
    void openPotions();

    /// Opens the result screen, unless it is open.
    void showEndAnim();
    [[nodiscard]] bool hasShownEnd() const { return static_cast<bool>(m_result); }
    void onRevive();
    /// Has the result screen share its photo.
    void takeScreenshot(bool toTwitter);

    /// In world space.
    [[nodiscard]] engine::Vec2 getCoinCounterPosition() const;
    /// The icons of the active potions. They lie in the level, behind the character.
    [[nodiscard]] engine::Node* getPotionRow() const { return m_potionRow.get(); }
    /// Everything that a photo of the run leaves out.
    [[nodiscard]] std::vector<engine::Node*> getRunWidgets() const;

private:
    void createButtons();
    void createCoinCounter();
    void createPotionRow();
    void updatePotionRow(float dt);
    void updatePotionsButton(float dt);
    void removeResult();
    void showRunControls(bool visible);

    engine::Menu* m_pauseMenu = nullptr;
    engine::MenuItem* m_pauseButton = nullptr;
    MainMenuNewButton* m_potionsButton = nullptr;
    AlignedIconText* m_coinCounter = nullptr;
    engine::Ref<engine::Node> m_potionRow;
    std::array<engine::Node*, 3> m_potionIcons{}; ///< By PotionType.
    engine::Ref<ResultMenu> m_result;
    float m_elapsed = 0;
};
