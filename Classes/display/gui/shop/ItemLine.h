#pragma once

#include "display/gui/shop/BaseLine.h"

class ItemLineCaptions;
class ItemLineSlot;

/// The shop's line of hats or of hand-held items. Selecting an unlocked item puts it on the shown character.
class ItemLine final : public BaseLine {
public:
    static ItemLine* create(LineKind kind);
    explicit ItemLine(LineKind kind);

    void update(float dt) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override;
    void setSlot(int index, bool instant) override;

    /// Null when there is no such item.
    [[nodiscard]] ItemLineSlot* getItem(int type) const;
    [[nodiscard]] ItemLineSlot* getCurrentItem() const { return getItem(getCurrentIndex()); }
    [[nodiscard]] std::vector<ItemLineSlot*> getItems() const;
    /// One of a character's ordinary items that is still hidden, or null.
    [[nodiscard]] ItemLineSlot* getRandomLockedItem(int set) const;
    /// Flashes to 1 when an item is put on, and fades.
    [[nodiscard]] float getHighlight() const { return m_highlight; }

private:
    [[nodiscard]] static bool takesTouches();
    void wearCurrentItem();

    ItemLineCaptions* m_captions = nullptr;
    float m_highlight = 0;
};
