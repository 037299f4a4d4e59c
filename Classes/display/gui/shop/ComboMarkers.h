#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class Sprite;
}
class ItemLineSlot;

/// A double cell, and the hat and hand-held item that it holds at the moment.
struct SelectComboCell {
    engine::Sprite* marker = nullptr;
    float alpha = 0;
    const ItemLineSlot* hat = nullptr;
    const ItemLineSlot* hand = nullptr;

    void reset() { hat = hand = nullptr; }
};

/// The double cells that join a hat and a hand-held item of a discovered outfit while they stand above each other.
class ComboMarkers final : public engine::Node {
public:
    /// One marker for each item type.
    explicit ComboMarkers(std::size_t count);

    void update(float dt) override;
    [[nodiscard]] bool holds(const ItemLineSlot& slot) const;

private:
    static void findPair(SelectComboCell& cell, int type);

    std::vector<SelectComboCell> m_cells;
};
