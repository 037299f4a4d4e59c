#include "LevelScene.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "support/ScreenFixture.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"

#include <numeric>

namespace {

constexpr int CHEST_PRIZE = 7;

class CoinTransferTest : public ScreenFixture {
protected:
    static const std::vector<int>& chestPrices() { return GameConfig::getInstance()->cardsChests().levelExp; }

    /// The wallet plus what the chests opened so far have cost.
    static int coinsAccountedFor()
    {
        const UpgradeManager& wallet = *UpgradeManager::instance;
        return std::accumulate(chestPrices().begin(), chestPrices().begin() + wallet.getLevel() + 1, wallet.getExp());
    }

    /// Ends a chest that is open as if its cards had paid a few coins.
    void dismissChest()
    {
        if (ChestMenu::instance->getIsNotActive())
            return;
        ResultMenu::instance->addPendingCoins(CHEST_PRIZE);
        ChestMenu::instance->killMenu();
        owed += CHEST_PRIZE;
    }

    void wait(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME); ++frame) {
            dismissChest();
            step();
        }
    }

    /// Presses the exit until no chest holds it up any more.
    void leave(const std::function<void(ResultMenu&)>& exit)
    {
        for (int press = 0; press < 50 && !LevelScene::instance->restartRequested; ++press) {
            dismissChest();
            exit(*ResultMenu::instance);
            EXPECT_FALSE(ChestMenu::instance->getIsActive() && LevelScene::instance->restartRequested);
        }
        ASSERT_TRUE(LevelScene::instance->restartRequested);
        step();
    }

    int owed = 0;
};

TEST_F(CoinTransferTest, FillsTheBarOpensTheChestAndGoesOn)
{
    fallWithScore(60);
    ASSERT_EQ(chestPrices()[1], 50);
    skipToButtons();
    EXPECT_TRUE(showsText("x60"));
    EXPECT_EQ(UpgradeManager::instance->getExp(), 0);

    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 5));
    EXPECT_EQ(UpgradeManager::instance->getLevel(), 1);
    EXPECT_EQ(UpgradeManager::instance->getExp(), 0);
    EXPECT_EQ(ResultMenu::instance->getTextOnCoinsLabel(), 10);

    wait(3);
    EXPECT_EQ(UpgradeManager::instance->getExp(), 10 + CHEST_PRIZE);
    EXPECT_TRUE(showsText("x0"));
}

TEST_F(CoinTransferTest, AtTheLastLevelCoinsGoToTheWalletAndNoChestOpens)
{
    boot();
    const int lastLevel = static_cast<int>(chestPrices().size()) - 1;
    shutDown();
    presetSaved("levelSaveKey", lastLevel);
    presetSaved("money", 500);

    fallWithScore(40);
    EXPECT_EQ(UpgradeManager::instance->getExp(), 500);
    skipToButtons();
    EXPECT_FALSE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 4));
    EXPECT_EQ(UpgradeManager::instance->getExp(), 540);
    tapFrame("gui-gui restart0001.png");
    EXPECT_EQ(ResultMenu::instance, nullptr);
}

TEST_F(CoinTransferTest, AVideoRewardWaitsForAnOpenChest)
{
    fallWithScore(60);
    ResultMenu::instance->revive(); // Starts the video.
    skipToButtons();
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 5));

    ResultMenu::instance->revive(); // Its reward.
    runFor(1);
    ASSERT_TRUE(ChestMenu::instance->getIsActive());
    EXPECT_EQ(LevelScene::instance->reviveCount, 0);

    wait(0.2f);
    EXPECT_EQ(ResultMenu::instance, nullptr);
    EXPECT_EQ(LevelScene::instance->reviveCount, 1);
    EXPECT_EQ(coinsAccountedFor(), CHEST_PRIZE + LevelScene::instance->paidScore);
}

TEST_F(CoinTransferTest, ClosingTheGameGivesTheWalletsExcessBack)
{
    presetSaved("money", 130);
    fallWithScore(0);
    EXPECT_EQ(UpgradeManager::instance->getExp(), 50);
    restart();
    EXPECT_EQ(UpgradeManager::instance->getExp(), 130);
}

/// The parameter is when, in tenths of a second after the wait was skipped, the player acts: before the coins, during
/// the first flight, just after a chest, during later flights, and when all is over.
class CoinConservationTest : public CoinTransferTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int SCORE = 140;

    void SetUp() override
    {
        // Ten coins are missing for the first chest, and the score fills two more.
        presetSaved("money", owed = 40);
        presetSaved("crystall", 500);
        presetSaved("timeOfLastPaidRevive", static_cast<int>(START_TIME));
        boot();
    }

    void playUntilTheMoment()
    {
        fallWithScore(SCORE);
        owed += SCORE;
        ResultMenu::instance->stopReviveTimer();
        wait(static_cast<float>(GetParam()) / 10);
    }
};

TEST_P(CoinConservationTest, EveryExitPaysInFull)
{
    const std::function<void(ResultMenu&)> exits[] = {[](ResultMenu& screen) { screen.restartCallback(true); },
                                                      &ResultMenu::loadMainMenuAfterButtonPress,
                                                      &ResultMenu::prizeRestartCallback};
    for (const auto& exit : exits) {
        playUntilTheMoment();
        leave(exit);
        EXPECT_EQ(coinsAccountedFor(), owed);
        waitForReload();
    }
}

TEST_P(CoinConservationTest, AReviveNeitherLosesCoinsNorPaysThemTwice)
{
    // More than the first chest needs, so that the screen takes some out.
    UpgradeManager::instance->addExp(45, true);
    owed += 45;

    for (int revive = 0; revive < 2; ++revive) {
        playUntilTheMoment();
        dismissChest();
        ResultMenu::instance->revive();
        ASSERT_EQ(ResultMenu::instance, nullptr);
        EXPECT_EQ(coinsAccountedFor(), owed - LevelScene::instance->getScore() + LevelScene::instance->paidScore);
        ASSERT_TRUE(runUntil([] { return !LevelScene::instance->paused; }));
    }
    playUntilTheMoment();
    leave(&ResultMenu::loadMainMenuAfterButtonPress);
    EXPECT_EQ(coinsAccountedFor(), owed);
}

INSTANTIATE_TEST_SUITE_P(Moments, CoinConservationTest, testing::Values(0, 12, 23, 33, 52, 150));

} // namespace
