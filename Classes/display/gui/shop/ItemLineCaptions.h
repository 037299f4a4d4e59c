#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {
class Label;
}
class ItemLine;

/// The texts over an item line that say how to get what is locked: one by the selected item, and a plate on each of
/// the two runs of hidden items. It is a child of the line, but stays with the screen while the line scrolls.
class ItemLineCaptions final : public engine::Node {
public:
    explicit ItemLineCaptions(const ItemLine& line);

    void update(float dt) override;

private:
    struct Plate {
        engine::Node* node = nullptr;
        engine::Label* label = nullptr;
        float width = 0;
        float alpha = 0;
    };

    Plate createPlate();
    /// The screen x for the plate of the hidden special or ordinary items; none when there are too few of them.
    [[nodiscard]] std::optional<float> findPlace(bool special, float width) const;
    static void updatePlate(Plate& plate, std::optional<float> place, float speed, float dt);
    void updateSelectionCaption(float dt);

    const ItemLine& m_line;
    Plate m_ordinary;
    Plate m_special;
    engine::Label* m_selectionCaption = nullptr;
    float m_selectionAlpha = 0;
    float m_pulseDirection = 1;
};
