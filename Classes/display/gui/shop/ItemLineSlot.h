#pragma once

#include "display/gui/shop/BaseLineSlot.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class TintAnimatedNode;
class TintSprite;

/// How an item's picture, which is drawn to hang on a character, is brought into the middle of a cell.
struct SlotTransform {
    float x, y, rotation, scaleX, scaleY;
};

/// A hat or a hand-held item in its cell: a silhouette while locked, under a padlock while hidden.
class ItemLineSlot final : public BaseLineSlot {
public:
    /// By line (hats, hand-held items), then by item type - 1.
    static const std::array<std::array<SlotTransform, ItemRules::LAST_ITEM>, 2> slotTransofrms;

    static ItemLineSlot* create(BaseLine* line, LineKind kind, int type);
    ItemLineSlot(BaseLine* line, LineKind kind, int type);

    void update(float dt) override;
    void onMenuShow() override;
    [[nodiscard]] int getSortValue() const override;

    /// Scrolls here and lets the item glow and swell; then the shop presents the next one.
    void playUnlock();
    void scaleBack();
    void stopUnlock();

    [[nodiscard]] bool isHidden() const { return state().hidden; }
    [[nodiscard]] bool isSpecial() const { return ItemRules::isSpecial(getType()); }
    [[nodiscard]] int getOwnerSet() const { return ItemRules::ownerSet(getType()); }
    /// Locked, but in plain view.
    [[nodiscard]] bool isForSale() const { return isLocked() && !isHidden(); }

private:
    void revealWhenDue();
    void updateCell(float dt);
    void updatePicture(float dt);

    engine::Sprite* m_cell = nullptr;
    engine::Node* m_holder = nullptr;
    engine::Node* m_pictureHolder = nullptr;
    TintSprite* m_picture = nullptr;
    engine::Sprite* m_glow = nullptr;
    TintAnimatedNode* m_lock = nullptr;
    engine::Label* m_newLabel = nullptr;

    float m_pulse = 1;
    float m_cellAlpha = 1;
    float m_newAlpha = 0;
    /// The tweened values of the unlock animation.
    struct {
        float glowScale = 0;
        float pictureScale = 1;
        float brightness = 0;
    } m_unlock;
};
