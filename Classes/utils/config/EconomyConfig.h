#pragma once

// The sections of the configuration that set prices, rewards and schedules.

#include "utils/MinMaxData.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ChestRewardAmounts {
    int exp = 0;
    int crystalls = 0;
    int exp2 = 0;
    int crystalls2 = 0;
};

/// Whatever is indexed by a kind of chest or card runs wooden, silver, golden.
struct CardsChestsConfig {
    std::vector<int> heroAwardLevels; ///< By SheepId - 1; each is the configured level minus one.
    std::vector<int> collectablesWinAmount;
    std::vector<int> goldenChestRotations;
    std::array<std::vector<float>, 3> cardProbabilities;  ///< By chest, then by card; 0 to 1.
    std::array<std::vector<float>, 3> prizeProbabilities; ///< By card, then in the order of its rewards.
    ChestRewardAmounts rewards;
    std::vector<int> levelExp; ///< The coins that open each chest level; entry 0 is 0.
};

struct AwardsConfig {
    std::vector<int> awardTimes; ///< Minutes; never empty.
    MinMaxData prizeAmount;
};

struct SocialConfig {
    std::vector<int> showFacebookLoginReminder; ///< Counts of runs started.
};

struct ShopConfig {
    int initialMoney = 0;
    int initialCrystalls = 0;
    int shopItemPrice = 0;
    int videoButtonReward = 0;
    std::vector<int> shieldPrices;
    std::vector<int> revivePrices;                                   ///< Never empty.
    std::map<std::string, std::vector<int>, std::less<>> characters; ///< By name; the first number is the price.
};

struct AchievementConfig {
    int toAchieve = 0;
    int reward = 0;
};

struct AchievementsConfig {
    std::map<std::string, AchievementConfig, std::less<>> byId;
    std::vector<int> achievementRewards; ///< Crystals, by the achievement's level.
};

/// When a menu button may appear.
struct MenuButtonShowData {
    int count = 0;
    int gameplays = 0;
    bool bothRequired = false;

    /// `amount` is what the button counts: potions, simulated friends or achievements.
    [[nodiscard]] bool check(int amount) const;
};

struct EtcConfig {
    float reviveCooldown = 0.f;              ///< Seconds.
    std::vector<int> ratingRequestTime;      ///< Minutes; never empty.
    std::vector<int> ratingRequestGameplays; ///< Never empty.
    std::vector<int> violenceTipLaunches;
    /// Always holds "potions", "leaderboard", "achievements" and "friend".
    std::map<std::string, MenuButtonShowData> menuShow;
};

struct SpinConfig {
    int initialTokenAmount = 0;
    int tokenPrice = 0;
    int defaultSpinWearableAmount = 0;
    int boxesAmountWhenWarningIsShown = 0;
    std::vector<int> freeSpinButtonTimes; ///< Minutes; never empty.
};
