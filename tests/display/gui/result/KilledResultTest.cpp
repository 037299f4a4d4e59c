#include "display/gui/chest/ChestCard.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EconomyFixture.h"
#include "support/KilledChild.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"

#include <numeric>
#include <random>

namespace fs = std::filesystem;

namespace {

/// The moments of a run's end whose score fills the level bar twice, in the order in which they come.
enum class Moment {
    RunEnded,
    ReviveWait,
    ButtonsIn,
    CoinsFlying,
    ChestShown,
    CardsOut,
    CardTurned,
    CardCollected,
    ChestCollected,
    ChestGone,
    FlyingAgain,
    AllLanded,
    Home,
    Count,
};

/// What a kill left on the disk.
struct Saved {
    int money = 0;
    int level = 0;
    int goldenCards = 0;
    int tokens = 0;
};

/// Plays the end of a run in a child process and kills it with SIGKILL, at a moment or after some time, then reads
/// what the data folder holds. Each chest holds one golden card, which pays no coins, and two wooden ones, which pay
/// coins; no chest is a character's.
class KilledResultTest : public EconomyFixture {
protected:
    static constexpr int MONEY = 200;
    static constexpr int SCORE = 150;
    static constexpr int TOKENS = 5;
    static constexpr int GOLDEN_CARDS = 9; ///< Past the first ones, which are always the same.
    static constexpr int CARD_COINS = 20;
    static constexpr int CARDS_WITH_COINS = 2;

    void SetUp() override
    {
        presetExperiencedPlayer();
        presetSaved("money", MONEY);
        presetSaved("tokens", TOKENS);
        presetSaved("goldenSpawnCardSaveKey", GOLDEN_CARDS);
        setConfig("CARDS_CHESTS.heroAwardLevels", "[]");
        setConfig("CARDS_CHESTS.cardProbabilities.goldenChest", "[100, 0, 0]");
        setConfig("CARDS_CHESTS.prizeProbabilities.wooden", R"({"shieldPotion": 0, "exp": 1, "collectable": 0})");
        setConfig("CARDS_CHESTS.rewards", R"({"exp": 20, "crystalls": 10, "exp2": 40, "crystalls2": 20})");
        fs::copy(dataFolder(), fresh.path(), fs::copy_options::recursive);
    }

    /// Kills the game when it reports that moment, and reads what it left.
    Saved killAt(Moment moment)
    {
        restore(fresh.path());
        EXPECT_TRUE(KilledChild::killAt(static_cast<int>(moment), [this](const auto& reach) { playTheEnd(reach); }))
            << "The game did not reach moment " << static_cast<int>(moment);
        return saved();
    }

    /// Kills the game that long after the run's end.
    Saved killAfter(std::chrono::milliseconds after)
    {
        restore(fresh.path());
        KilledChild::killAfter(after, [this](const auto& reach) { playTheEnd(reach); });
        return saved();
    }

    [[nodiscard]] Saved saved() const
    {
        const engine::KeyValueStore store(dataFolder());
        return {store.getInt("money", -1), store.getInt("levelSaveKey"), store.getInt("goldenSpawnCardSaveKey"),
                store.getInt("tokens", -1)};
    }

    /// The player's way through the end of the run, announcing each moment.
    void playTheEnd(const KilledChild::Reach& reachMoment)
    {
        const auto reach = [&reachMoment](Moment moment) { reachMoment(static_cast<int>(moment)); };
        fallWithScore(SCORE);
        reach(Moment::RunEnded);
        runFor(2.5f);
        reach(Moment::ReviveWait);
        tapText("Skip");
        runFor(1.2f);
        reach(Moment::ButtonsIn);
        runFor(1.f);
        reach(Moment::CoinsFlying);
        ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }));
        reach(Moment::ChestShown);
        openChest();
        reach(Moment::CardsOut);
        const std::vector<ChestCard*> cards = ChestMenu::instance->getCards();
        turnCard(cards.front());
        reach(Moment::CardTurned);
        collectPrize();
        reach(Moment::CardCollected);
        for (const ChestCard* card : std::span(cards).subspan(1)) {
            turnCard(card);
            collectPrize();
        }
        reach(Moment::ChestCollected);
        ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsNotActive(); }, 3));
        reach(Moment::ChestGone);
        runFor(1.f);
        reach(Moment::FlyingAgain);

        while (runUntil([] { return ChestMenu::instance->getIsActive(); }, 6))
            emptyChest();
        reach(Moment::AllLanded);
        tapFrame("Button menue.png");
        waitForReload();
        reach(Moment::Home);
    }

    /// Makes the data folder hold what `source` holds.
    void restore(const fs::path& source) const
    {
        for (const auto& entry : fs::directory_iterator(dataFolder()))
            fs::remove_all(entry.path());
        fs::copy(source, dataFolder(), fs::copy_options::recursive);
    }

    /// What the chests opened so far have cost, less what their cards paid.
    static int spentOnChests(int level)
    {
        const std::vector<int>& prices = GameConfig::getInstance()->cardsChests().levelExp;
        return std::accumulate(prices.begin() + 1, prices.begin() + level + 1, 0) -
               level * CARDS_WITH_COINS * CARD_COINS;
    }

    TemporaryFolder fresh;
};

TEST_F(KilledResultTest, WhateverTheMomentTheCoinsAddUpAndADueChestStaysDue)
{
    std::vector<std::pair<std::string, Saved>> kills;
    for (int moment = 0; moment < static_cast<int>(Moment::Count); ++moment)
        kills.emplace_back("moment " + std::to_string(moment), killAt(static_cast<Moment>(moment)));
    // And at random, as a crash would.
    std::mt19937 random(13);
    for (int kill = 0; kill < 6; ++kill) {
        const std::chrono::milliseconds after(std::uniform_int_distribution(0, 1600)(random));
        kills.emplace_back("after " + std::to_string(after.count()) + " ms", killAfter(after));
    }
    const TemporaryFolder chestShown;
    const Saved chestDue = killAt(Moment::ChestShown);
    fs::copy(dataFolder(), chestShown.path(), fs::copy_options::recursive);

    // The accounts are checked by the game that starts again on what one of the kills left.
    restore(chestShown.path());
    boot();
    for (const auto& [when, saved] : kills) {
        SCOPED_TRACE(when);
        EXPECT_EQ(saved.money + spentOnChests(saved.level), MONEY + SCORE);
        EXPECT_EQ(saved.goldenCards, GOLDEN_CARDS + saved.level) << "A chest was saved without its cards";
        EXPECT_EQ(saved.tokens, TOKENS);
    }
    EXPECT_EQ(kills[static_cast<int>(Moment::ReviveWait)].second.money, MONEY + SCORE);
    EXPECT_EQ(chestDue.level, 0);
    EXPECT_GE(kills[static_cast<int>(Moment::Home)].second.level, 2);

    const UpgradeManager& wallet = *UpgradeManager::instance;
    EXPECT_EQ(wallet.getLevel(), 0);
    EXPECT_EQ(wallet.getExp(), MONEY + SCORE);
    fallWithScore(0);
    skipToButtons();
    EXPECT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 5)) << "The chest that was due is gone";
}

} // namespace
