#pragma once

#include "engine/scene/Node.h"
#include "objects/collectables/CollectableType.h"

namespace engine {
class Label;
}

/// What the run picked up, as rows of icons with counts. The coin entry is always there: it shows the score, and
/// counts down as the coins fly off to the level bar.
class CollectedPanel final : public engine::Node {
public:
    explicit CollectedPanel(int coins);

    [[nodiscard]] engine::Node* getCoinIcon() const { return m_coinIcon; }
    [[nodiscard]] int getCoins() const { return m_coins; }
    void setCoins(int coins);
    /// Ignored when the entry shows fewer.
    void removeCoins(int amount);

private:
    void addEntry(engine::Node& row, CollectableType type, int count);
    void addRow(engine::Node* row);
    void fitBack();

    engine::Node* m_back;
    engine::Node* m_rows;
    engine::Node* m_coinIcon = nullptr;
    engine::Label* m_coinLabel = nullptr;
    int m_coins;
};
