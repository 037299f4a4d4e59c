#pragma once

#include <string>

/// The three lines of the shop's chooser, in the order in which they are saved.
enum class LineKind { Sheep, Hat, Hand };

/// What is remembered about one character or item of the catalogue.
struct SlotState {
    bool locked = true;
    /// Not selected since it was unlocked.
    bool isNew = false;
    /// Unlocked, and the shop has yet to present it.
    bool recent = false;
    int unlockOrder = 0;
    bool comboFound = false;
    /// Items only: shown as a silhouette, and neither sold nor won.
    bool hidden = false;
    bool superComboFound = false;

    bool operator==(const SlotState&) const = default;
};

/// The hat and the hand-held item that one character wears, as item types.
struct Outfit {
    int hat = 0;
    int hand = 0;

    [[nodiscard]] int& operator[](LineKind kind) { return kind == LineKind::Hand ? hand : hat; }
    [[nodiscard]] int operator[](LineKind kind) const { return kind == LineKind::Hand ? hand : hat; }
    bool operator==(const Outfit&) const = default;
};

/// The numbering of wearable items. Hats and hand-held items share it: type 0 is "nothing", then come three items
/// for each character, then the special items that achievements give.
namespace ItemRules {

constexpr int NO_ITEM = 0;
constexpr int ITEMS_PER_SHEEP = 3;
constexpr int LAST_ORDINARY_ITEM = 24;
constexpr int LAST_ITEM = 30;

[[nodiscard]] bool isSpecial(int type);
/// The id of the character that an item belongs to.
[[nodiscard]] int ownerSet(int type);
/// An item's place within its character's set.
[[nodiscard]] int skinIndex(int type);
/// The name of the body skins that go with a matching hat and hand item on a character; "-1" when there are none.
[[nodiscard]] std::string superComboSuffix(int sheepId, int type);
/// An item's rank in its line: outfits first, then what is owned, what is for sale, and last what is still hidden.
[[nodiscard]] int sortValue(LineKind kind, int type, const SlotState& state);

} // namespace ItemRules
