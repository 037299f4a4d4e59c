/*
 * Checks how a skin's label is split into its properties, and how a layer then chooses among its
 * skins. Each layer is built from a list of labels, so the numbers expected from the queries are
 * positions in that list. The queries depend on currentSkin, which the cases change between calls.
 */
#include "objects/character/SheepLayerData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

SheepLayerData layerOf(const std::vector<std::string>& labels)
{
    SheepLayerData layer;
    for (const std::string& label : labels)
        layer.skins.emplace_back(label);
    return layer;
}

} // namespace

TEST(SheepPartSkinData, ReadsEveryPieceOfALabel)
{
    const SheepPartSkinData skin("damaged_3|fly|combo_7|layer:hat");
    EXPECT_TRUE(skin.damaged && skin.canFly && skin.isCombo && skin.layerSpecific && skin.canDamage);
    EXPECT_EQ(skin.damageLevel, 3);
    EXPECT_EQ(skin.comboId, "7");
    EXPECT_EQ(skin.layerName, "hat");

    // Neither label sets damaged, although both contain the word damage.
    const SheepPartSkinData rules("order_damage|no_damage");
    EXPECT_TRUE(rules.orderDamage);
    EXPECT_FALSE(rules.canDamage || rules.damaged);

    const SheepPartSkinData plain("");
    EXPECT_TRUE(plain.canDamage && plain.bodyPart);
    EXPECT_FALSE(plain.canFly || plain.isCombo);
    // A label without a combo gets the id "-1" rather than an empty one.
    EXPECT_EQ(plain.comboId, "-1");
}

TEST(SheepLayerData, APartFliesOffInItsOwnOutfitAndNoBetterThanItWas)
{
    SheepLayerData layer = layerOf({"fly", "damaged_1", "damaged_2|fly", "combo_1|fly", "combo_1|damaged_1|fly"});
    // Skins 3 and 4 belong to combo 1, and skin 1 cannot fly, which leaves 0 and 2.
    EXPECT_THAT(layer.getFlySkins(), ElementsAre(0, 2));
    layer.currentSkin = 1;
    // Skin 0 would look less damaged than the level 1 now shown, so it drops out.
    EXPECT_THAT(layer.getFlySkins(), ElementsAre(2));
    layer.currentSkin = 3;
    EXPECT_THAT(layer.getFlySkins(), ElementsAre(3, 4));

    layer.skins[3].bodyPart = false;
    EXPECT_THAT(layer.getFlySkins(), ElementsAre(3));
    layer.removed = true;
    EXPECT_THAT(layer.getFlySkins(), IsEmpty());
}

TEST(SheepLayerData, DamageStaysInTheOutfitWhileItCan)
{
    SheepLayerData layer = layerOf({"", "damaged_1", "damaged_2", "combo_1", "combo_1|damaged_1", "combo_2|no_damage"});
    // From skin 4, combo 1 has nothing worse to offer, so the choice falls back to plain skins
    // above level 1, which is skin 2. Skin 5 refuses damage, and a hidden layer has none to take.
    const std::vector<std::pair<int, std::vector<int>>> cases{{0, {1, 2}}, {2, {}}, {3, {4}},
                                                              {4, {2}},    {5, {}}, {SheepLayerData::HIDDEN, {}}};
    for (const auto& [shown, expected] : cases) {
        layer.currentSkin = shown;
        EXPECT_EQ(layer.getDamageSkins(), expected) << "from skin " << shown;
    }
}

TEST(SheepLayerData, AComboSkinForAnotherLayerIsPassedOver)
{
    const SheepLayerData layer = layerOf({"combo_1|layer:leg1", "combo_1", "combo_2"});
    EXPECT_EQ(layer.findComboSkin("1", "leg1"), 0);
    // Skin 0 is meant for leg1, so leg2 gets the next skin of the same combo.
    EXPECT_EQ(layer.findComboSkin("1", "leg2"), 1);
    // "-1" asks for a plain skin, and this layer has none.
    EXPECT_EQ(layer.findComboSkin("-1", "leg1"), SheepLayerData::HIDDEN);
    EXPECT_FALSE(layer.hasPlainSkin());
}
