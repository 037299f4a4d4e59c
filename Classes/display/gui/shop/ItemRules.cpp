/*
 * Derives an item's owner, skin and sort order from its type number. findSpecial is the only way
 * into the table of special items; when it returns null, callers fall back on arithmetic over sets
 * of three.
 */
#include "display/gui/shop/ItemRules.h"

#include <array>

namespace ItemRules {
namespace {

struct SpecialItem {
    int owner;
    const char* suffix;
};

// Looked up by type - 25, so the order is fixed: type 25 is the first entry and type 30 the last.
constexpr std::array<SpecialItem, LAST_ITEM - LAST_ORDINARY_ITEM> SPECIAL_ITEMS{
    {{1, "fb"}, {0, "twitter"}, {4, "egypt"}, {5, "mushroom"}, {0, "winter"}, {6, "forest"}}};

const SpecialItem* findSpecial(int type)
{
    return isSpecial(type) && type <= LAST_ITEM ? &SPECIAL_ITEMS[type - LAST_ORDINARY_ITEM - 1] : nullptr;
}

enum class SortGroup { Nothing, Outfit, Owned, ForSale, Hidden, HiddenSpecial };

int rank(SortGroup group, int place)
{
    constexpr int GROUP_SPAN = 100000;
    return static_cast<int>(group) * GROUP_SPAN + place;
}

} // namespace

bool isSpecial(int type)
{
    return type > LAST_ORDINARY_ITEM;
}

int ownerSet(int type)
{
    const SpecialItem* special = findSpecial(type);
    // Types 1 to 3 give 0, 4 to 6 give 1, and 24 gives 7.
    return special ? special->owner : (type - 1) / ITEMS_PER_SHEEP;
}

int skinIndex(int type)
{
    return (type - 1) % ITEMS_PER_SHEEP;
}

std::string superComboSuffix(int sheepId, int type)
{
    if (type == NO_ITEM || ownerSet(type) != sheepId)
        return "-1";
    const SpecialItem* special = findSpecial(type);
    return special ? special->suffix : std::to_string(skinIndex(type) + 1);
}

int sortValue(LineKind kind, int type, const SlotState& state)
{
    if (type == NO_ITEM)
        return rank(SortGroup::Nothing, 0);
    if (!state.locked)
        return state.comboFound ? rank(SortGroup::Outfit, type) : rank(SortGroup::Owned, state.unlockOrder);

    // Scrambles each line differently, so that the order does not give away which items belong together.
    const int noise = ((type * 10 + static_cast<int>(kind)) * 123 + 12345) % 100;
    if (state.hidden)
        return rank(isSpecial(type) ? SortGroup::HiddenSpecial : SortGroup::Hidden, noise);
    constexpr int SET_SPAN = 1000;
    // Special items share the span of character 0. Hat 4 belongs to character 1 and has noise 88,
    // so it ranks 300000 + 2000 + 88 = 302088.
    return rank(SortGroup::ForSale, (isSpecial(type) ? 1 : ownerSet(type) + 1) * SET_SPAN + noise);
}

} // namespace ItemRules
