/*
 * Plays through the shop in a booted game: the tests preset saved values, boot, open the shop,
 * then choose, buy, swipe or leave as a player would. Results are read from Shop::instance and
 * from the texts and frames on screen, and a restart shows what was really saved. Saved values
 * must be preset before booting, while slots can be unlocked only after it, because the shop has
 * to exist by then.
 */
#include "display/gui/shop/Shop.h"

#include "AppScene.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "support/DrawCount.h"
#include "support/EconomyFixture.h"
#include "upgrade/UpgradeManager.h"

using enum LineKind;
using testing::ElementsAre;

namespace {

class ShopTest : public EconomyFixture {
public:
    // Static, so that the lambdas given to runUntil can call it without a capture.
    static ItemLine& hats() { return *Shop::instance->getItemLine(Hat); }
    static Outfit outfitOf(SheepId id) { return Shop::instance->getSheepLine()->getSheep(id)->getOutfit(); }

    /// The owner of each hat that is locked but in view.
    static std::vector<int> setsForSale()
    {
        // Keeps the order of getItems, so tests can compare it with a fixed list such as 0, 0, 0,
        // 1: three hats of the first character and one of the second.
        std::vector<int> sets;
        for (const ItemLineSlot* hat : hats().getItems()) {
            if (hat->isForSale())
                sets.push_back(hat->getOwnerSet());
        }
        return sets;
    }
};

TEST_F(ShopTest, EachCharacterRevealsItsOwnItemsAndOnePairOfTheNext)
{
    bootToMenu();
    EXPECT_THAT(setsForSale(), ElementsAre(0, 0, 0, 1));
    // Hats and hand items are counted together: the four hats above and as many items for the
    // hand.
    EXPECT_EQ(Shop::instance->getUnlockableItemCount(), 8);

    slot(Sheep, SheepIds::BlackSheep).unlock();
    openShop();
    EXPECT_THAT(setsForSale(), ElementsAre(0, 0, 0, 1, 1, 1, 2));
    restart();
    EXPECT_THAT(setsForSale(), ElementsAre(0, 0, 0, 1, 1, 1, 2));
}

TEST_F(ShopTest, BuyingTakesMoreCrystalsThanThePrice)
{
    // The two chosen items cost 400 together. Having exactly 400 is not enough and leaves both
    // locked; 401 buys them and leaves 1.
    presetSaved("crystall", 400);
    bootToMenu();
    openShop();
    choose(Hat, 2);
    choose(Hand, 2);
    ASSERT_TRUE(showsText("400"));
    tapText("Buy");
    EXPECT_TRUE(slot(Hat, 2).isLocked());
    EXPECT_EQ(outfitOf(0), Outfit{});

    UpgradeManager::instance->addCrystalls(1);
    tapText("Buy");
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 1);
    EXPECT_EQ(host.analytics.count("Buy Items"), 2);
    EXPECT_EQ(host.java.resourceEvents.back().itemId, "BuyItems-0 2-0 2-");

    EXPECT_FALSE(Shop::instance->touchAllowed()) << "while the slots glide to their new places";
    // Gives the slots time to finish their glide, during which touches are refused.
    runFor(1.2f);
    EXPECT_TRUE(Shop::instance->touchAllowed());
    // Hat and hand item 2 form a combo once worn together, and found combos are sorted right
    // behind item 0.
    EXPECT_EQ(hats().getDisplayOrder()[1], &slot(Hat, 2));
    EXPECT_NEAR(slot(Hat, 2).getOffsetFromCentre(), 0, 0.5);
    EXPECT_TRUE(showsText("outfit combo!"));
    EXPECT_TRUE(showsFrame("inventory cell x20001.png"));

    restart();
    EXPECT_EQ(outfitOf(0), (Outfit{2, 2}));
    // Hat 2 is the second item of character 0's own set, hence the suffix "2".
    EXPECT_EQ(Shop::instance->getSuperComboBySheep(0), "2");
}

TEST_F(ShopTest, HiddenItemsAreNeitherCountedNorSold)
{
    presetSaved("crystall", 1000);
    bootToMenu();
    openShop();
    choose(Hat, 20);
    EXPECT_FALSE(showsText("Buy"));
    EXPECT_TRUE(showsText("Open new characters\nto unlock!"));
    // The hat line still rests on hidden hat 20 here. The purchase must skip it and charge only
    // the 200 for the hand item, which leaves 800 of 1000 and hat 0 in the outfit.
    choose(Hand, 1);
    tapText("Buy");
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 800);
    EXPECT_TRUE(slot(Hat, 20).isLocked());
    EXPECT_EQ(outfitOf(0), (Outfit{0, 1}));
}

TEST_F(ShopTest, AFlungLineGlidesOnStopsAtItsEndAndSnaps)
{
    bootToMenu();
    openShop();
    const float y = hats().getPositionY();
    // The finger travels only 200 units, yet the line has to end more than three slots along,
    // which proves that it glides on after the release.
    swipe({500, y}, {300, y});
    runFor(2);
    EXPECT_GT(hats().getCurrentSlot()->getPositionX(), 3 * hats().getSlotWidth()) << "further than the finger went";
    EXPECT_NEAR(hats().getCurrentSlot()->getOffsetFromCentre(), 0, 0.5);

    // Far more travel than the line is long, so it must come to rest on its last slot instead of
    // running past it.
    for (int fling = 0; fling < 8; ++fling)
        swipe({620, y}, {20, y});
    runFor(2);
    EXPECT_EQ(hats().getCurrentSlot(), hats().getDisplayOrder().back());
    EXPECT_NEAR(hats().getCurrentSlot()->getOffsetFromCentre(), 0, 0.5);

    // Held past its end, a line gives a little and no more. The item lines first: they stand still while a locked
    // character is shown.
    for (const LineKind kind : {Hat, Hand, Sheep}) {
        // A LineKind's value doubles as its index into getLines.
        const BaseLine& line = *Shop::instance->getLines()[static_cast<std::size_t>(kind)];
        const BaseLineSlot& last = *line.getDisplayOrder().back();
        choose(kind, last.getType());
        runFor(1);
        const float lineY = line.getPositionY();
        touchDown({600, lineY});
        // The finger drags 600 units to the left, one frame for each move. The last slot must
        // follow by more than 10 units but by less than half the screen's width, and spring back
        // to the centre on release.
        for (float x = 560; x >= 0; x -= 40) {
            touchMove({x, lineY});
            step();
        }
        EXPECT_LT(last.getOffsetFromCentre(), -10);
        EXPECT_GT(last.getOffsetFromCentre(), -screenCenter().x);
        touchUp({0, lineY});
        runFor(2);
        EXPECT_EQ(line.getCurrentSlot(), &last);
        EXPECT_NEAR(last.getOffsetFromCentre(), 0, 0.5);
    }
}

TEST_F(ShopTest, ALockedCharacterCanBeLookedAtButNotTakenAlong)
{
    bootToMenu();
    slot(Sheep, SheepIds::BlackSheep).unlock();
    openShop();
    // Leaving while a locked character is in view has to fall back to an unlocked one, here
    // BlackSheep, and not to the one looked at.
    choose(Sheep, SheepIds::Cat1);
    EXPECT_TRUE(showsText("Reach level 6 to unlock character!"));
    EXPECT_FALSE(showsFrame("play_button0001.png"));
    pressBack();
    EXPECT_EQ(AppScene::instance->getCurrentSheepId(), SheepIds::BlackSheep);
}

TEST_F(ShopTest, EveryCharacterKeepsItsOwnOutfit)
{
    setConfig("DEBUG.shopItemsAreUnlocked", "1");
    bootToMenu();
    openShop();
    choose(Hand, 4);
    choose(Sheep, SheepIds::BlackSheep);
    choose(Hat, 4);
    choose(Sheep, SheepIds::UsualSheep);
    // Coming back to the first character puts the hat line back on its own hat, 0, and not on the
    // hat 4 just given to the other.
    EXPECT_EQ(hats().getCurrentIndex(), 0);
    choose(Sheep, SheepIds::BlackSheep);
    EXPECT_EQ(outfitOf(SheepIds::UsualSheep), (Outfit{0, 4}));
    EXPECT_EQ(outfitOf(SheepIds::BlackSheep), (Outfit{4, 0}));
    EXPECT_FALSE(slot(Hat, 4).state().comboFound) << "nobody has worn the two together";
}

TEST_F(ShopTest, NewItemsArePresentedInTurnWithoutChangingTheOutfit)
{
    bootToMenu();
    // Unlocks the hand item before the hat each time, so hats being presented first cannot come
    // from the order of unlocking.
    for (const int type : {3, 1}) {
        slot(Hand, type).unlock();
        slot(Hat, type).unlock();
    }
    openShop();
    EXPECT_FALSE(Shop::instance->touchAllowed());
    ASSERT_TRUE(runUntil([] { return hats().getCurrentIndex() == 3; }, 2));
    EXPECT_TRUE(slot(Hand, 1).state().recent) << "hats come first";

    pressBack();
    // Three seconds outside the shop must not carry the presentation on.
    runFor(3);
    // Type 1 was unlocked last in both lines and is what the character wears, although the hat
    // line was showing 3 when the shop was left.
    EXPECT_EQ(outfitOf(0), (Outfit{1, 1}));
    EXPECT_TRUE(Shop::instance->hasRecentlyUnlockedItems()) << "the rest waits for the next visit";

    openShop();
    ASSERT_TRUE(runUntil([] { return Shop::instance->touchAllowed(); }, 4));
    EXPECT_FALSE(Shop::instance->hasRecentlyUnlockedItems());
    EXPECT_EQ(Shop::instance->getItemLine(Hand)->getCurrentIndex(), 1);
}

TEST_F(ShopTest, ANewConfigurationUnlocksTheCharactersWhoseLevelHasPassed)
{
    presetSaved("levelSaveKey", 4);
    boot();
    // The award levels change only after the boot, so it is the arrival of the configuration that
    // has to compare them with the saved level.
    setConfig("CARDS_CHESTS.heroAwardLevels", "[3, 4, 5]");
    EXPECT_EQ(UpgradeManager::instance->getCharacterUnlockCount(), 3);
}

TEST_F(ShopTest, AChestsItemIsDrawnFromTheShuffledItemsForSale)
{
    bootToMenu();
    // Counting the draws pins down how much of the random sequence a chest uses up; one draw more
    // or less would shift everything drawn later.
    EXPECT_EQ(integerDrawsTakenBy([] { EXPECT_EQ(Shop::instance->getRandomLockedItemToWin(true)->getType(), 1); }), 0)
        << "the first item comes without a draw";
    slot(Hat, 1).unlock();
    slot(Hat, 2).unlock();
    slot(Sheep, SheepIds::BlackSheep).unlock();

    // With five hats for sale, for example, the shuffle takes four draws and the pick one, five in
    // all.
    const auto forSale = std::ranges::count_if(hats().getItems(), &ItemLineSlot::isForSale);
    ASSERT_GT(forSale, 2);
    ItemLineSlot* won = nullptr;
    // A draw for each place of the shuffle after the first, and one for the pick.
    EXPECT_EQ(integerDrawsTakenBy([&] { won = Shop::instance->getRandomLockedItemToWin(true); }), forSale);
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->isForSale());
}

} // namespace
