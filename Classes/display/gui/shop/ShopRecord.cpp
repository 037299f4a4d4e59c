/*
 * Turns the shop's record into four strings of numbers and merges such strings back into a record.
 * Entries end with '*' or '#' and the fields of a slot are separated by '|'; numbers contain none
 * of these, so nothing is escaped. Reading goes by position, so fields and entries have to keep
 * their order. merge() resizes nothing, so the record must come with its lists already filled.
 */
#include "display/gui/shop/ShopRecord.h"

#include "utils/GameUtils.h"

#include <algorithm>

namespace {

using GameUtils::parseInt;
using GameUtils::split;

/// Calls `read(index, piece)` for the first `limit` pieces of a text.
template <typename Reader>
void readPieces(const std::string& text, char delimiter, std::size_t limit, Reader read)
{
    const std::vector<std::string> pieces = split(text, delimiter);
    // The limit is what lets the readers index their lists without a check of their own.
    for (std::size_t i = 0; i < std::min(limit, pieces.size()); ++i)
        read(i, pieces[i]);
}

// Booleans become 0 or 1: a slot that is locked and new, with all else zero, gives
// "1|1|0|0|0|0|0". mergeSlot() relies on this order.
std::string encodeSlot(const SlotState& slot)
{
    std::string text;
    for (const int field : std::initializer_list<int>{slot.locked, slot.isNew, slot.recent, slot.unlockOrder,
                                                      slot.comboFound, slot.hidden, slot.superComboFound})
        text += (text.empty() ? "" : "|") + std::to_string(field);
    return text;
}

// A field that the text lacks keeps its present value: for an item, "0|0|1|12" sets the first four
// and leaves the rest alone.
void mergeSlot(SlotState& slot, const std::string& text, bool canBeHidden)
{
    // No line has nearly this many slots; a larger order would spill into the next group of the sort.
    constexpr int MAX_UNLOCK_ORDER = 10000;
    const std::vector<std::string> fields = split(text, '|');
    const auto field = [&fields](std::size_t index, int missing) {
        return index < fields.size() ? parseInt(fields[index]) : missing;
    };
    slot.locked = field(0, slot.locked) != 0;
    slot.isNew = field(1, slot.isNew) != 0;
    slot.recent = field(2, slot.recent) != 0;
    slot.unlockOrder = std::clamp(field(3, slot.unlockOrder), 0, MAX_UNLOCK_ORDER);
    slot.comboFound = field(4, slot.comboFound) != 0;
    // Characters always end up visible, whatever was saved.
    slot.hidden = canBeHidden && field(5, slot.hidden) != 0;
    slot.superComboFound = field(6, slot.superComboFound) != 0;
}

// An index outside the line is dropped, not clamped: with 31 slots, 30 is taken and 31 leaves the
// old index.
void mergeIndex(int& index, const std::string& text, const std::vector<SlotState>& line)
{
    if (const int saved = parseInt(text); saved >= 0 && saved < std::ssize(line))
        index = saved;
}

} // namespace

ShopStrings ShopRecord::encode() const
{
    ShopStrings strings;
    for (const std::vector<SlotState>& line : slots) {
        for (const SlotState& slot : line)
            strings.slots += encodeSlot(slot) + '*';
        strings.slots += '#';
    }
    for (const bool shown : tipsShown)
        strings.tipsShown += shown ? "1*" : "0*";
    // Hat 5 with hand-held item 3 gives "5*3*#".
    for (const Outfit& outfit : outfits)
        strings.outfits += std::to_string(outfit.hat) + '*' + std::to_string(outfit.hand) + "*#";
    for (const int index : currentSlots)
        strings.currentSlots += std::to_string(index) + '#';
    return strings;
}

void ShopRecord::merge(const ShopStrings& saved)
{
    readPieces(saved.slots, '#', LINE_COUNT, [this](std::size_t line, const std::string& lineText) {
        readPieces(lineText, '*', slots[line].size(), [this, line](std::size_t index, const std::string& text) {
            SlotState& slot = slots[line][index];
            mergeSlot(slot, text, static_cast<LineKind>(line) != LineKind::Sheep);
            // The first character and "no item" are what everything else falls back to.
            slot.locked = slot.locked && index != 0;
        });
    });
    readPieces(saved.tipsShown, '*', tipsShown.size(),
               [this](std::size_t id, const std::string& text) { tipsShown[id] = parseInt(text) != 0; });
    readPieces(saved.outfits, '#', outfits.size(), [this](std::size_t id, const std::string& outfitText) {
        readPieces(outfitText, '*', 2, [this, id](std::size_t field, const std::string& text) {
            // Field 0 is the hat and field 1 the hand-held item, as encode() writes them. Adding 1
            // skips the characters' line, so LineKind has to keep this order.
            mergeIndex(outfits[id][static_cast<LineKind>(field + 1)], text, slots[field + 1]);
        });
    });
    readPieces(saved.currentSlots, '#', LINE_COUNT, [this](std::size_t line, const std::string& text) {
        mergeIndex(currentSlots[line], text, slots[line]);
    });
}
