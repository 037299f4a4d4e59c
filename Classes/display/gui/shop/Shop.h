#pragma once

#include "display/gui/GameScene.h"
#include "display/gui/shop/ItemRules.h"
#include "utils/ConfigurableObject.h"
#include "utils/SheepId.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class BaseLine;
class ChestBar;
class ComboMarkers;
class ComboText;
class ItemLine;
class ItemLineSlot;
class SheepLine;
class SheepLineSlot;
class ShopControls;
struct ShopRecord;

/// The screen where the player picks a character, dresses it and buys items for crystals. The slots of its three
/// lines are also the catalogue of what the player owns, which the rest of the game asks about through this class.
/// Shop.cpp is the screen, ShopCatalogue.cpp the questions and rules, ShopStorage.cpp the saving.
class Shop final : public GameScene, public ConfigurableObject {
public:
    static constexpr int ITEMS_PER_SHEEP = ItemRules::ITEMS_PER_SHEEP;
    static inline Shop* instance = nullptr;

    Shop();
    ~Shop() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;
    /// Unlocks the characters whose level the player has passed.
    void onConfigChanged() override;

    void exitCallback();
    /// Buys the locked items that the two item lines show.
    void buyItems();
    /// Buys the shown character for coins.
    void onBuyPress();
    void setPrice(int coins);
    [[nodiscard]] bool touchAllowed() const;

    void save(bool flush);
    void load();

    /// Characters, hats, hand-held items.
    [[nodiscard]] std::array<BaseLine*, 3> getLines() const;
    [[nodiscard]] SheepLine* getSheepLine() const { return m_sheepLine; }
    [[nodiscard]] ItemLine* getItemLine(LineKind kind) const { return kind == LineKind::Hand ? m_handLine : m_hatLine; }
    [[nodiscard]] std::array<ItemLine*, 2> getItemLines() const { return {m_hatLine, m_handLine}; }
    /// The animation layer that carries a kind of item.
    [[nodiscard]] static std::string getLayerByItemType(LineKind kind);

    [[nodiscard]] SheepLineSlot* getCurrentSheep() const;
    [[nodiscard]] SheepLineSlot* getMinLockedSheep() const;
    [[nodiscard]] SheepLineSlot* getMaxUnlockedSheep() const;
    [[nodiscard]] bool isSheepLocked(SheepId id) const;
    [[nodiscard]] bool isShownSheepLocked() const;
    /// The skin of the item that the shown character wears; -1 for none.
    [[nodiscard]] int getItemSkin(LineKind kind) const;
    /// The name of the body skins that go with a character's outfit, or "-1". Without an id: the shown character's.
    [[nodiscard]] std::string getSuperComboBySheep(SheepId id = -1) const;

    /// Whether a character's hat and hand-held item match. Without an id: the two items that are shown.
    [[nodiscard]] bool hasCombo(bool discoveredOnly, SheepId id = -1) const;
    /// Whether the shown items match each other and belong to the shown character.
    [[nodiscard]] bool hasSuperCombo() const;
    [[nodiscard]] bool isComboSlots(const ItemLineSlot* hand, const ItemLineSlot* hat, bool discoveredOnly) const;
    /// A line has selected a slot: looks for a combo, saves and refreshes the captions.
    void onSelectionChanged();
    /// Marks the shown pair as discovered when it is a combo.
    void updateCombo();
    void updateComboText();
    void renderComboCells(float dt);
    [[nodiscard]] bool isUnderComboMarker(const ItemLineSlot& slot) const;

    /// Reveals one hidden hat and one hidden hand-held item of a character's set. They stay locked.
    void unlockRandomLockedItem(int set);
    /// The item that a chest would give now, or null.
    [[nodiscard]] ItemLineSlot* getRandomLockedItemToWin(bool hat) const;
    [[nodiscard]] bool hasRecentlyUnlockedItems() const;
    [[nodiscard]] int getUnlockableItemCount() const;
    /// The selected hat and hand-held item, as far as they can be bought.
    [[nodiscard]] std::vector<ItemLineSlot*> getShownItemsForSale() const;
    /// The crystals that so many items cost together, held within the range of int.
    [[nodiscard]] static int priceOfItems(std::size_t count);

    /// Starts presenting, one after the other, the items that were unlocked since the last visit.
    void findRecentItemUnlocks();
    void playNextItemUnlock();
    void resetAfterUnlock();
    [[nodiscard]] bool isPresentingUnlocks() const { return m_presentingUnlocks; }

    [[nodiscard]] bool isConstructing() const { return m_constructing; }
    /// True while show() runs: everything jumps to its place instead of moving there.
    [[nodiscard]] bool isShowing() const { return m_showing; }

private:
    void createBackground();
    void createLines();
    void createComboDisplay();
    void listenToTouches();
    void endUnlockPresentation(bool instant);
    void suggestAffordableSheep();
    void handOverChosenSheep();
    [[nodiscard]] ShopRecord record() const;

    SheepLine* m_sheepLine = nullptr;
    ItemLine* m_hatLine = nullptr;
    ItemLine* m_handLine = nullptr;
    ComboMarkers* m_comboMarkers = nullptr;
    ComboText* m_comboCaption = nullptr;
    ComboText* m_outfitCaption = nullptr;
    ShopControls* m_controls = nullptr;
    ChestBar* m_levelBar = nullptr;

    std::deque<ItemLineSlot*> m_unlockQueue;
    Outfit m_shownBeforeUnlocks;
    bool m_presentingUnlocks = false;
    int m_lastUnlockedSheepShown = 0;
    bool m_constructing = true;
    bool m_loaded = false;
    bool m_showing = false;
};
