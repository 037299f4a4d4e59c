/*
 * Checks the shop's saved record and its item rules as plain values, with no scene and no booted
 * game. The record tests write a small shop into its four strings and merge such strings back,
 * whole and damaged. The rule tests run tables of cases through ItemRules.
 */
#include "display/gui/shop/ShopRecord.h"

#include <gtest/gtest.h>

namespace {

ShopRecord smallShop()
{
    ShopRecord record;
    record.slots[0] = {{.locked = false}, {}};
    // The last two lines have three slots each, so outfit numbers from 0 to 2 fit them; anything
    // else is out of range.
    record.slots[1] = record.slots[2] = {{.locked = false}, {.hidden = true}, {.hidden = true}};
    record.tipsShown.resize(2);
    record.outfits.resize(2);
    return record;
}

TEST(ShopRecordTest, IsWrittenInTheSavedFormatAndReadBack)
{
    ShopRecord record = smallShop();
    record.slots[1][2] = {false, true, false, 7, true, false, true};
    record.tipsShown[1] = true;
    record.outfits[0] = {2, 1};
    record.currentSlots = {0, 2, 1};

    const ShopStrings strings = record.encode();
    EXPECT_EQ(strings.slots, "0|0|0|0|0|0|0*1|0|0|0|0|0|0*#"
                             "0|0|0|0|0|0|0*1|0|0|0|0|1|0*0|1|0|7|1|0|1*#"
                             "0|0|0|0|0|0|0*1|0|0|0|0|1|0*1|0|0|0|0|1|0*#");
    EXPECT_EQ(strings.tipsShown, "0*1*");
    EXPECT_EQ(strings.outfits, "2*1*#0*0*#");
    EXPECT_EQ(strings.currentSlots, "0#2#1#");

    ShopRecord loaded = smallShop();
    loaded.merge(strings);
    EXPECT_EQ(loaded, record);
}

TEST(ShopRecordTest, DamagedStringsAreReadAsFarAsTheyMakeSense)
{
    // A damaged entry costs only itself, and surplus entries are dropped. In the first line, the
    // saved 1 does not lock an open slot again, nor does the sixth field hide a visible one.
    // Outfit "2*99*1*" becomes {2, 0}, and the slots 8 and -1 both fall back to 0.
    ShopRecord loaded = smallShop();
    loaded.merge({.slots = "1*0|1|0|3|0|1|0|9|9*0*0*#*0#1*#0*0#0#",
                  .tipsShown = "1*x*1*1*",
                  .outfits = "2*99*1*#-4*1#1*1#",
                  .currentSlots = "8#-1#2#1#"});

    ShopRecord expected = smallShop();
    expected.slots[0][1] = {.locked = false, .isNew = true, .unlockOrder = 3};
    expected.slots[1][1].locked = false;
    expected.tipsShown[0] = true;
    expected.outfits = {{2, 0}, {0, 1}};
    expected.currentSlots = {0, 0, 2};
    EXPECT_EQ(loaded, expected);
}

TEST(ItemRulesTest, OnlyItsOwnerWearsACostumeWithAnOutfit)
{
    // The numbered cases fit sets of three per character: item 13 is the first of character 4,
    // item 24 the third of character 7.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "-1"},       {0, 1, "1"},      {0, 4, "-1"},  {4, 13, "1"},      {7, 24, "3"},        {1, 25, "fb"},
        {0, 26, "twitter"}, {4, 27, "egypt"}, {0, 27, "-1"}, {0, 29, "winter"}, {5, 28, "mushroom"}, {6, 30, "forest"}};
    for (const auto& [sheep, item, suffix] : cases)
        EXPECT_EQ(ItemRules::superComboSuffix(sheep, item), suffix) << "item " << item << " on " << sheep;
}

TEST(ItemRulesTest, LinesRunFromOutfitsToHiddenItems)
{
    // Found combos go by type whatever their unlockOrder, so 5 precedes 9. Other open items go by
    // unlockOrder, so 20 precedes 1.
    const std::pair<int, SlotState> ordered[] = {
        {0, {.locked = false}},
        {5, {.locked = false, .unlockOrder = 9, .comboFound = true}},
        {9, {.locked = false, .unlockOrder = 1, .comboFound = true}},
        {20, {.locked = false, .unlockOrder = 2}},
        {1, {.locked = false, .unlockOrder = 3}},
        {3, {}},
        {4, {}},
        {24, {.hidden = true}},
        {25, {.hidden = true}},
    };
    int previous = -1;
    for (const auto& [type, state] : ordered) {
        const int value = ItemRules::sortValue(LineKind::Hat, type, state);
        EXPECT_GT(value, previous) << "item " << type;
        previous = value;
    }
}

} // namespace
