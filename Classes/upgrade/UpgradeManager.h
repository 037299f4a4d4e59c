#pragma once

#include "utils/ConfigurableObject.h"
#include "utils/IUpdatable.h"
#include "utils/SheepId.h"

#include <optional>
#include <string>

/// The player's coins ("exp"), crystals and spin tokens, and the number of chests opened through the level bar.
/// Every change is saved at once. Callers check that the player can pay: an overdraft is logged, not refused.
class UpgradeManager : public IUpdatable, public ConfigurableObject {
public:
    static inline UpgradeManager* instance = nullptr;

    UpgradeManager();
    ~UpgradeManager() override;

    // What the root scene shows after the next atlas reload; the main menu when none is set.
    bool openScoresAfterReload = false;
    bool openWheelAfterReload = false;
    bool startRunAfterReload = false;

    /// True when the app had never been started before.
    [[nodiscard]] bool isFirstLaunch() const { return m_firstLaunch; }

    [[nodiscard]] int getExp() const { return m_coins.amount; }
    [[nodiscard]] int getCrystalls() const { return m_crystals.amount; }
    [[nodiscard]] int getTokens() const { return m_tokens.amount; }
    /// The coins that a spin costs when no token is left.
    [[nodiscard]] int getTokenPrice() const;

    /// Without `notify` the coins are part of a batch: nothing is flushed, shown or sent yet.
    void addExp(int amount, bool notify);
    void removeExp(int amount);
    void addCrystalls(int amount);
    void removeCrystalls(int amount);
    void addTokens(int amount);
    /// Pays for one spin, with a token or else with coins.
    void takeToken();
    /// Raises each balance to that of the player's record on the web service and saves it, without flushing.
    void raiseBalances(int coins, int crystals, int tokens);

    /// Coins that are the player's but away from the wallet for a while: those that the result screen flies into the
    /// level bar. They are saved with the wallet's, so that whatever ends the game, they are there at the next start.
    void setExpInFlight(int coins);
    /// The wallet's coins and those in flight.
    [[nodiscard]] int getOwnedExp() const { return m_coins.saved(); }

    /// Until settle(), the changes of the balances and of all else that is saved reach the disk and the web service
    /// together, or not at all: a chest's price and its cards' prizes are paid as one. Holding twice is holding once.
    void holdSettlement();
    void settle();

    [[nodiscard]] int getLevel() const { return m_level; }
    /// The coins that open the next chest; 0 when there is none left.
    [[nodiscard]] int getTargetExp() const;
    /// 0 to 1.
    [[nodiscard]] float getLevelProgress() const;
    /// Pays for the next chest.
    void addLevel();
    /// Whether that chest level (the current one when negative) awards a character not yet owned.
    [[nodiscard]] bool isOnCharacterUnlockLevel(int level = -1);

    [[nodiscard]] bool sheepIsLocked(SheepId id) const;
    [[nodiscard]] int getCharacterUnlockCount() const;
    /// How many characters the player could afford, plus how many items are marked new.
    [[nodiscard]] int canBuySomething() const;
    [[nodiscard]] bool allPrevBought(SheepId id) const;
    [[nodiscard]] std::string getUnlockText(SheepId id) const;

    // Lifetime counters. Taps, swipes and play time include the run in progress.
    [[nodiscard]] int getObstacleHitAmount() const;
    [[nodiscard]] int getLikeCount() const;
    [[nodiscard]] int getFallAmount() const;
    [[nodiscard]] int getOverallTapAmount() const;
    [[nodiscard]] int getOverallSwipesAmount() const;
    [[nodiscard]] float getPlayTime() const;
    [[nodiscard]] int getLaunchAmount() const;

    void update(float dt) override;
    void onConfigChanged() override;

private:
    /// One currency and the key that it is saved under.
    struct Balance {
        const char* key = nullptr;
        int amount = 0;
        std::optional<int> initialAmount; ///< What the configuration gave, when nothing was stored at start-up.
        int away = 0;                     ///< Saved with the amount, but not part of it.

        [[nodiscard]] int saved() const;
        void load(int configured);
        void followInitialAmount(int configured);
        void set(int newAmount);
        void add(long long change);
    };

    void setInitialData();
    [[nodiscard]] bool hasNextLevel() const;
    void changeExp(long long change, bool notify);
    void changeCrystalls(long long change);

    bool m_firstLaunch = false;
    Balance m_coins{"money"};
    Balance m_crystals{"crystall"};
    Balance m_tokens{"tokens"};
    int m_level = 0;
};
