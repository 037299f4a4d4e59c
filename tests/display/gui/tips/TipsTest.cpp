/*
 * Follows the hints of the menu, the shop and the wheel through a booted game, and checks how
 * their saved states are read. A hint has to stay, even over a restart, until the player does what
 * it asks, and then stay away.
 */
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/tips/TipsManager.h"
#include "support/EconomyFixture.h"
#include "upgrade/SaveManager.h"

#include <cmath>

using engine::Node;

namespace {

constexpr const char* WHEEL_TIP = "Swipe to launch\nthe Wheel of Fortune";
constexpr const char* SHOP_TIP = "Visit shop\nto customize\ncharacters!";
constexpr const char* POTIONS_TIP = "Use potions\nto enchance\nyour characters";

class TipsTest : public EconomyFixture {
public:
    /// How far the hint's text stands above the middle of its dark frame.
    float riseOfText(std::string_view tip) const
    {
        // A hint that is not on screen yields NAN, which fails every EXPECT_NEAR. The frame is
        // taken to be the first child of the text's parent.
        const Node* text = findText(tip);
        const Node* frame = text ? text->getParent()->getChildren().front().get() : nullptr;
        return frame ? NodeSearch::boundsOnScreen(*text).center().y - NodeSearch::boundsOnScreen(*frame).center().y
                     : NAN;
    }
};

TEST_F(TipsTest, AScreenShowsItsHintsOneAtATimeAndEachUntilItIsFollowed)
{
    presetSaved("potions", "1*0|");
    boot();
    slot(LineKind::Hat, 1).unlock();
    restart();
    runFor(3.5f);
    EXPECT_TRUE(showsText(SHOP_TIP));
    EXPECT_FALSE(showsText(POTIONS_TIP));
    EXPECT_NEAR(riseOfText(SHOP_TIP), 0, 0.5f);

    // Visiting the shop follows the first hint, which makes room for the one about potions.
    openShop();
    goHome();
    runFor(2);
    EXPECT_FALSE(showsText(SHOP_TIP));
    EXPECT_TRUE(showsText(POTIONS_TIP));
    EXPECT_NEAR(riseOfText(POTIONS_TIP), 15, 0.5f);

    // The potions hint was seen but not followed, so it returns after a restart, unlike the
    // shop's.
    restart();
    runFor(3.5f);
    EXPECT_FALSE(showsText(SHOP_TIP));
    EXPECT_TRUE(showsText(POTIONS_TIP));
    openPotions();
    EXPECT_FALSE(showsText(POTIONS_TIP));
}

TEST_F(TipsTest, TheWheelsHintLeavesWithTheFirstSpin)
{
    presetSaved("tokens", 2);
    bootToMenu();
    openWheel();
    EXPECT_TRUE(showsText(WHEEL_TIP));
    tap(screenCenter());
    runFor(0.5f);
    EXPECT_FALSE(showsText(WHEEL_TIP));
}

TEST_F(TipsTest, SavedStatesAreReadAsFarAsTheyMakeSense)
{
    boot();
    // Unknown values such as 2, 7, -1 or x are read as 0, and entries after the fourth are
    // dropped. The short "0*1" comes back with all four entries.
    const std::pair<const char*, const char*> cases[] = {
        {"1*2*0*3*", "1*0*0*3*"}, {"0*1", "0*1*0*3*"}, {"7*-1*x*1*1*1*", "0*0*0*1*"}};
    for (const auto& [saved, read] : cases) {
        SaveManager::instance->saveString("tipsSaveKey", saved);
        // Loading and saving again makes the states visible as text, just as they were understood.
        TipsManager::instance->load();
        TipsManager::instance->save();
        EXPECT_EQ(SaveManager::instance->getString("tipsSaveKey"), read);
    }
}

} // namespace
