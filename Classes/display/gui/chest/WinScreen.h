#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Label;
}
class AlignedIconText;
class AnimatedNode;
class GameScene;
class TintSprite;
class WinAnimation;

/// What covers the chest screen to celebrate one prize until the player collects it. A hat or a hand-held item jumps
/// out of a present; anything else is shown by a WinAnimation.
class WinScreen final : public engine::Node {
public:
    WinScreen(GameScene& screen, std::function<void()> onCollect);

    void update(float dt) override;

    void present(const ChestPrize& prize);
    /// Ends the unwrapping of a present at once. Returns whether there was one under way.
    bool finishUnwrapping();
    void fadeOut();
    /// Hides it at once.
    void kill();

    void setCollectOffered(bool offered) { m_collectOffered = offered; }
    /// The counter that won coins fly into.
    void setCoins(int coins);
    [[nodiscard]] int getCoins() const { return m_coins; }
    [[nodiscard]] engine::Node* getCoinSource() const;
    [[nodiscard]] engine::Node* getCoinTarget() const;

private:
    void unwrapItem(const ChestPrize& prize);
    void showCaption(ChestReward reward);

    GameScene& m_screen;
    /// Keeps the fireworks behind the prize.
    engine::Node* m_fireworks = nullptr;
    AnimatedNode* m_present = nullptr;
    engine::Node* m_itemHolder = nullptr;
    TintSprite* m_item = nullptr;
    WinAnimation* m_prize = nullptr;
    AlignedIconText* m_coinCounter = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Node* m_collectButton = nullptr;

    int m_coins = 0;
    bool m_collectOffered = false;
    float m_alpha = 0;
    float m_collectAlpha = 0;
    float m_itemScale = 0;
    float m_itemBrightness = 0;
};
