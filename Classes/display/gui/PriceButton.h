#pragma once

#include "engine/input/Menu.h"

#include <vector>

class AlignedIconText;

/// The "Buy" button with a price in crystals, centred on its position.
class PriceButton final : public engine::Node {
public:
    static PriceButton* create(engine::MenuItem::Callback action);
    explicit PriceButton(engine::MenuItem::Callback action);

    void setPrice(int crystals);

private:
    std::vector<AlignedIconText*> m_prices;
};
