#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class AlignedIconText;
class NodePulsar;
class PriceButton;
class Shop;

/// The shop's buttons and notices. The place at the bottom holds the play button, or the buy button while an item for
/// sale is shown; a locked character gets a panel that names the level that unlocks it.
class ShopControls final : public engine::Node {
public:
    ShopControls(Shop& shop, float stageY, float shelfY);

    void update(float dt) override;
    void setSheepPrice(int coins);

private:
    void createButtons();
    void createCoinShop(float stageY);
    void updateCoinShop(float dt);

    Shop& m_shop;
    engine::MenuItem* m_playButton = nullptr;
    PriceButton* m_buyItemsButton = nullptr;
    engine::Node* m_requirementPanel = nullptr;
    engine::Label* m_requirementLabel = nullptr;

    NodePulsar* m_buySheepPulsar = nullptr;
    engine::MenuItem* m_buySheepButton = nullptr;
    AlignedIconText* m_sheepPrice = nullptr;
    AlignedIconText* m_coinBalance = nullptr;
};
