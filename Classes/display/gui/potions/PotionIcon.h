#pragma once

#include "display/gui/potions/PotionType.h"
#include "engine/scene/Node.h"
#include "utils/ConfigurableObject.h"
#include "utils/IUpdatable.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class PotionInfoBubble;
class PriceButton;
class TintSprite;

/// One kind of potion on the potions panel. It owns the player's stock of that kind and whether it is switched on,
/// and shows them with a bottle, a count, a buy button, a hint and a description.
class PotionIcon final : public engine::Node, public IUpdatable, public ConfigurableObject {
public:
    static PotionIcon* create(PotionType type);
    /// A new picture of a kind's bottle, anchored at its middle.
    static TintSprite* getSpriteByType(PotionType type);

    explicit PotionIcon(PotionType type);

    void update(float dt) override;
    void onConfigChanged() override;

    [[nodiscard]] PotionType getType() const { return m_type; }
    [[nodiscard]] int getAmount() const { return m_amount; }
    /// The stock without the potion that is switched on.
    [[nodiscard]] int getUnusedAmount() const;
    /// Adds potions, or spends them and switches the kind off; saves either way.
    void addAmount(int amount);
    void setAmount(int amount) { m_amount = amount; }

    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    /// The potion has taken effect in this run, and can no longer be switched off.
    [[nodiscard]] bool isUsedThisGame() const { return m_usedThisGame; }
    void clearUsedThisGame() { m_usedThisGame = false; }
    /// Marks an active potion as used once the run really moves.
    void checkGameUsage(float dt);
    /// Gained since the panel last showed this icon.
    [[nodiscard]] bool isNew() const { return m_new; }

    void buyPotion();
    void onIconPress();

    /// The panel opens or closes.
    void show();
    void hide();
    void hideHint(float delayMs);
    void showInfo();
    void hideInfo(float delayMs);

private:
    void createButtons();
    void flashBottle();
    void applyToRun() const;
    void report(const char* name, const char* action) const;

    PotionType m_type;
    int m_amount = 0;
    int m_price = 0;
    bool m_active = false;
    bool m_usedThisGame = false;
    bool m_new = false;

    TintSprite* m_bottle = nullptr;
    engine::Sprite* m_glow = nullptr;
    engine::Label* m_amountLabel = nullptr;
    engine::Label* m_hintLabel = nullptr;
    PriceButton* m_buyButton = nullptr;
    PotionInfoBubble* m_bubble = nullptr;

    float m_glowAlpha = 0;
    struct {
        float alpha = 0;
        float scale = 1;
        float x = 0;
        bool hiding = false;
    } m_hint;
    struct {
        float alpha = 0;
        bool shown = false;
    } m_info;
    struct {
        float brightness = 0;
        float scale = 1;
    } m_flash;
};
