/*
 * Follows potions from purchase to use: buying with crystals, switching bottles on and off,
 * spending them in a run and saving the stock. Saves are strings such as "2*1|1*0|0*0|", one entry
 * each for luck, score and shield in that order, with the amount before the star and 1 after it
 * for a potion that is switched on. The tests preset such a string before boot and compare what
 * the game writes back.
 */
#include "LevelScene.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "objects/character/SheepObject.h"
#include "support/EconomyFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

using enum PotionType;

namespace {

class PotionsTest : public EconomyFixture {
public:
    static PotionIcon& icon(PotionType type) { return *PotionsMenu::instance->getIcon(type); }
    // The empty vector is the icon's own origin, turned into screen coordinates for the tap.
    void tapBottle(PotionType type) { tap(icon(type).convertToWorldSpace({})); }
    void tapBuy(PotionType type) { tap(NodeSearch::withText(icon(type), "Buy").at(0)); }
};

TEST_F(PotionsTest, AShieldIsBoughtSwitchedOnAbsorbsAFallAndIsSpent)
{
    presetExperiencedPlayer(25);
    presetSaved("crystall", 50);
    bootToMenu();
    openPotions();
    // The player holds 50 crystals, exactly the price. A purchase must leave something over, so it
    // works only with 51 and leaves 1.
    tapBuy(Shield);
    EXPECT_EQ(icon(Shield).getAmount(), 0) << "the price itself is not enough";
    UpgradeManager::instance->addCrystalls(1);
    tapBuy(Shield);
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 1);
    EXPECT_TRUE(NodeSearch::withText(icon(Shield), "Buy").empty());
    tapBottle(Shield);

    restart();
    EXPECT_EQ(SaveManager::instance->getString("potions"), "0*0|0*0|1*1|");
    runFor(1.5f);
    startRun();
    tap(screenCenter());
    // The shield is used up during the run, at the fall it absorbs, and not only when the run
    // ends.
    ASSERT_TRUE(runUntil([] { return icon(Shield).getAmount() == 0; }, 10));
    EXPECT_FALSE(icon(Shield).isActive());
    EXPECT_FALSE(LevelScene::instance->sheep->isDead());

    restart();
    EXPECT_EQ(PotionsMenu::instance->getTotalPotionsAmount(), 0);
}

TEST_F(PotionsTest, APotionThatTheRunHasUsedStaysOnAndIsSpentAtItsEnd)
{
    presetSaved("potions", "2*1|1*0|0*0|");
    bootToMenu();
    EXPECT_EQ(PotionsMenu::instance->getNewPotionsAmount(), 2);
    startRun();
    tap(screenCenter());
    runFor(0.2f);
    openPotions();
    ASSERT_TRUE(LevelScene::instance->paused);
    // Luck was on when the run began and has taken effect, so a tap cannot switch it off. Score
    // was off, so its two taps turn it on and off again.
    tapBottle(Luck);
    EXPECT_TRUE(icon(Luck).isActive());
    tapBottle(Score);
    tapBottle(Score);
    EXPECT_FALSE(icon(Score).isActive()) << "it has not taken effect yet";

    tap({100, 300});
    runFor(0.1f);
    EXPECT_TRUE(showsText("Tap to continue") && showsFrame("Button menue.png")) << "they go with the dimmer";
    EXPECT_TRUE(runUntil([this] { return showsText("3"); }, 1)) << "the countdown";
    ASSERT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }));
    skipToButtons();
    runFor(2);
    tapFrame("Button menue.png");
    waitForReload();
    // Luck drops from 2 to 1 and is switched off, while score keeps its one potion because it was
    // off when the run went on.
    EXPECT_EQ(SaveManager::instance->getString("potions"), "1*0|1*0|0*0|");
}

TEST_F(PotionsTest, AHintStaysWhileItsPotionIsDescribed)
{
    presetSaved("hasEverPotionsButtonVisible", 1);
    bootToMenu();
    openPotions();
    tapBottle(Score);
    runFor(0.4f);
    EXPECT_TRUE(showsText("Score potion"));
    EXPECT_TRUE(showsText("+Score"));
}

TEST_F(PotionsTest, ThePanelPeeksOutToShowANewPotion)
{
    bootToMenu();
    openShop();
    // The potion arrives while the shop covers the menu. The panel shows it once on the way home
    // and withdraws by itself, and a second visit without a new potion brings no panel.
    icon(Score).addAmount(1);
    goHome();
    EXPECT_TRUE(PotionsMenu::instance->getIsActive());
    runFor(1);
    EXPECT_FALSE(PotionsMenu::instance->getIsActive());
    openShop();
    goHome();
    EXPECT_FALSE(PotionsMenu::instance->getIsActive());
}

TEST_F(PotionsTest, DamagedSavesAreReadAsFarAsTheyMakeSense)
{
    setConfig("COLLECTABLES.potions_amount.shieldPotionAmount", "4");
    // Entries missing at the end take the configured amount, here 4 shields, switched off. Empty
    // or unreadable entries and negative amounts become 0*0, and surplus parts or entries are
    // dropped: "2*1*7" reads as 2*1, and both "9*1" are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"1*1|", "1*1|0*0|4*0|"},
        {"3||2*1*7|9*1|9*1|", "3*0|0*0|2*1|"},
        {"-5*1|x*y|*1", "0*0|0*0|0*0|"},
    };
    for (const auto& [saved, read] : cases) {
        presetSaved("potions", saved);
        boot();
        PotionsMenu::instance->save();
        EXPECT_EQ(SaveManager::instance->getString("potions"), read);
        // The game is shut down before the next round presets its save, so that each case gets a
        // boot of its own.
        shutDown();
    }
}

TEST_F(PotionsTest, ANewConfigurationChangesPricesAndKeepsTheStock)
{
    presetSaved("potions", "0*0|0*0|3*0|");
    bootToMenu();
    // The price changes after boot, so the panel has to pick it up when it opens, without
    // resetting the three shields.
    setConfig("COLLECTABLES.prices.luckPotionPrice", "17");
    openPotions();
    EXPECT_TRUE(showsText("17"));
    EXPECT_TRUE(showsText("x3"));
}

} // namespace
