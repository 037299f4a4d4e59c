#pragma once

#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

namespace engine {
class DrawNode;
class Label;
class Sprite;
} // namespace engine
class AlignedIconText;
class AnimatedNode;
class TintSprite;

/// The bar that shows how far the player's coins have filled the current level, and the prize that waits at its end.
/// It follows the wallet, except in result mode, where it counts the coins that fly into it.
class ChestBar final : public engine::Node, public IUpdatable {
public:
    static ChestBar* create(bool resultMode);
    explicit ChestBar(bool resultMode);

    void update(float dt) override;

    /// Moves the fill toward the current progress; a forced update jumps there.
    void updateProgress(float dt, bool forced);
    void setProgress(float progress);
    [[nodiscard]] float getShownProgress() const { return m_shownProgress; }

    /// Changes the bar's own counter by any amount, also a negative one.
    void addCoin(int coins);
    /// Sets the counter to the wallet's coins.
    void updateCoinText();
    [[nodiscard]] int getCoins() const { return m_coins; }
    /// Where flying coins land.
    [[nodiscard]] engine::Node* getCoinTarget() const { return m_coinIcon; }

private:
    void createFill(engine::Node& inner);
    void createTexts(engine::Node& inner);
    [[nodiscard]] float currentProgress() const;
    void updatePrizeIcon();

    TintSprite* m_fill = nullptr;
    engine::DrawNode* m_stencil = nullptr;
    AnimatedNode* m_sparkle = nullptr;
    engine::Label* m_levelLabel = nullptr;
    engine::Sprite* m_prizeIcon = nullptr;
    engine::Node* m_coinIcon = nullptr;
    AlignedIconText* m_coinText = nullptr;

    bool m_resultMode;
    int m_coins = 0;
    float m_shownProgress = 0;
    float m_flash = 0;
    float m_sparkleAlpha = 0;
};
