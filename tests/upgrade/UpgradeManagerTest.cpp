/*
 * Checks the wallet of coins, crystals, tokens and chest levels, comparing what the running game
 * holds with what has reached the disk. wallet() reads memory, while onDisk() opens a second store
 * on the data folder and so sees only what was written. Configuration and saved values set before
 * the start shape the opening balances; setConfig() afterwards plays a change during the game.
 */
#include "upgrade/UpgradeManager.h"

#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameFixture.h"
#include "upgrade/SaveManager.h"

#include <climits>

namespace {

class UpgradeManagerTest : public QuickGameFixture {
protected:
    static UpgradeManager& wallet() { return *UpgradeManager::instance; }
    /// What a crash at this moment would leave; -1 for nothing.
    [[nodiscard]] int onDisk(const char* key) const { return engine::KeyValueStore(dataFolder()).getInt(key, -1); }
};

TEST_F(UpgradeManagerTest, CoinsReachTheDiskWithTheLastOfTheirBatch)
{
    setConfig("SHOP.initialMoney", "100");
    boot();
    EXPECT_TRUE(wallet().isFirstLaunch());
    EXPECT_EQ(wallet().getExp(), 100);

    // The false keeps this coin in memory, and the next call writes both: 100 + 1 + 4 = 105.
    wallet().addExp(1, false);
    EXPECT_EQ(onDisk("money"), -1);
    wallet().addExp(4, true);
    wallet().removeCrystalls(15);
    wallet().addTokens(2);
    EXPECT_THAT((std::array{onDisk("money"), onDisk("crystall"), onDisk("tokens")}), testing::ElementsAre(105, 25, 2));

    restart();
    EXPECT_FALSE(wallet().isFirstLaunch());
    EXPECT_EQ(wallet().getExp(), 105);
}

TEST_F(UpgradeManagerTest, OnlyUntouchedStartingBalancesFollowANewConfiguration)
{
    // A saved zero counts as a balance of its own, so the configured 3 tokens must not replace it.
    // The 5 unsaved coins likewise block the 900, while the untouched crystals follow each change,
    // to 70 and then 80.
    presetSaved("tokens", 0);
    launch();
    wallet().addExp(5, false);

    setConfig("SHOP.initialMoney", "900");
    setConfig("SHOP.initialCrystalls", "70");
    setConfig("SHOP.initialCrystalls", "80");
    setConfig("SPIN.initialTokenAmount", "3");

    EXPECT_EQ(wallet().getExp(), 5);
    EXPECT_EQ(wallet().getCrystalls(), 80);
    EXPECT_EQ(wallet().getTokens(), 0);
}

TEST_F(UpgradeManagerTest, ASpinCostsATokenOrElseCoins)
{
    presetSaved("tokens", 1);
    presetSaved("money", 80);
    boot();
    step(2);

    // The one token pays first. The next spin costs 50 coins, leaving 80 - 50 = 30, and the third
    // takes the balance to -20, where the progress stays at 0 instead of turning negative.
    wallet().takeToken();
    EXPECT_EQ(wallet().getExp(), 80);
    wallet().takeToken();
    EXPECT_EQ(wallet().getExp(), 30);
    EXPECT_EQ(wallet().getTokens(), 0);
    ASSERT_FALSE(host.java.resourceEvents.empty());
    EXPECT_EQ(host.java.resourceEvents.back().itemId, "BuyToken");

    diagnostics.expectAssertion("Assert error!", 2);
    wallet().takeToken();
    EXPECT_EQ(wallet().getExp(), -20);
    EXPECT_EQ(wallet().getLevelProgress(), 0);
}

TEST_F(UpgradeManagerTest, ChestLevelsAreBoughtUntilTheTableEnds)
{
    presetSaved("money", 80);
    boot();
    EXPECT_EQ(wallet().getLevelProgress(), 1);
    // The level costs 50 of the 80 coins, and the 30 left are measured against the 120 of the next
    // one.
    wallet().addLevel();
    EXPECT_THAT((std::array{onDisk("levelSaveKey"), onDisk("money")}), testing::ElementsAre(1, 30));
    EXPECT_FLOAT_EQ(wallet().getLevelProgress(), 30.f / 120);

    // 1000 is the last index of the level table, so nothing is left to buy: the target is 0, and
    // the progress must be 1 without a division by it.
    SaveManager::instance->saveInt("levelSaveKey", 1000);
    restart();
    wallet().addLevel();
    EXPECT_EQ(wallet().getLevel(), 1000);
    EXPECT_EQ(wallet().getTargetExp(), 0);
    EXPECT_EQ(wallet().getLevelProgress(), 1);
}

TEST_F(UpgradeManagerTest, ARemoteRecordOnlyRaisesBalancesAndTheyNeverWrapRound)
{
    launch();
    wallet().raiseBalances(INT_MAX, 10, 3);
    wallet().addExp(5, false);

    EXPECT_EQ(wallet().getExp(), INT_MAX);
    EXPECT_EQ(wallet().getCrystalls(), 40);
    EXPECT_EQ(SaveManager::instance->getInt("tokens"), 3);
}

TEST_F(UpgradeManagerTest, CoinsInFlightAreSavedWithTheWalletAndNotRaisedAgain)
{
    presetSaved("money", 50);
    boot();
    wallet().setExpInFlight(150);
    SaveManager::instance->flush();
    EXPECT_EQ(onDisk("money"), 200);

    // A record that holds what the player owned before the run leaves everything as it is.
    wallet().raiseBalances(200, 0, 0);
    EXPECT_EQ(wallet().getExp(), 50);
    EXPECT_EQ(wallet().getOwnedExp(), 200);
    // The record is compared with the owned 200, coins in flight included, so only 230 - 200 = 30
    // is added to the 50.
    wallet().raiseBalances(230, 0, 0);
    EXPECT_EQ(wallet().getExp(), 80);

    // What a chest costs waits for its prizes.
    wallet().holdSettlement();
    wallet().addLevel();
    wallet().addCrystalls(10);
    EXPECT_EQ(onDisk("money"), 200);
    EXPECT_EQ(onDisk("levelSaveKey"), -1);
    wallet().settle();
    // The level took 50 of the 80 coins; the remaining 30 and the 150 in flight make 180.
    EXPECT_EQ(onDisk("money"), 180);
    EXPECT_EQ(onDisk("levelSaveKey"), 1);
}

TEST_F(UpgradeManagerTest, AnOwnedCharacterIsNeitherAwardedNorOfferedAgain)
{
    presetSaved("money", 800);
    boot();
    EXPECT_TRUE(wallet().isOnCharacterUnlockLevel(2));
    const int offers = wallet().canBuySomething();

    Shop::instance->getSheepLine()->getSheep(SheepIds::BlackSheep)->unlock();

    EXPECT_FALSE(wallet().isOnCharacterUnlockLevel(2));
    EXPECT_TRUE(wallet().isOnCharacterUnlockLevel(4));
    EXPECT_EQ(wallet().getCharacterUnlockCount(), 2);
    EXPECT_LT(wallet().canBuySomething(), offers);
}

} // namespace
