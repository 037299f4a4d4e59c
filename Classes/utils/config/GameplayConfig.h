#pragma once

// The sections of the configuration that tune a run.

#include "utils/MinMaxData.h"
#include "utils/config/SheepParameters.h"
#include "utils/config/TimeData.h"

#include <array>
#include <map>
#include <string>
#include <vector>

struct ScoresConfig {
    int tapScore = 0;
    int bigFriendBonus = 0;
    int smallFriendBonus = 0;
};

/// One scripted step of the rhythm tutorial.
struct SlomoConfigData {
    std::string type; ///< "tap", "swipe_left" or "swipe_right".
    float height = 0.f;
    float slomo = 0.f;
    float alpha = 0.f;
    float screenPos = 0.f;
    float time = 0.f;
    float delay = 0.f;
    int jumpCount = 0;
    std::string text;

    [[nodiscard]] bool isTap() const { return type == "tap"; }
};

struct TutorialConfig {
    bool needTutorial = false;
    std::vector<SlomoConfigData> slomoTutorial;
    std::vector<SlomoConfigData> swipeRows; ///< The steps that are not taps.
};

struct DebugConfig {
    bool shopItemsAreUnlocked = false;
    float baseWidth = 0.f;
    float baseHeight = 0.f;
};

struct AdsConfig {
    int firstShowAdsAfterGameplays = 0;
    int showAdsIfPlayerGainsScore = 0;
    int gameplaysBetweenAdsShow = 0;
};

/// From `time` on, the game slows by up to `slomo` while the character is between `minY` and `maxY` of the screen.
struct JumpSlomoData {
    float time = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    float slomo = 0.f;
};

struct TimeMinMaxData {
    float time = 0.f;
    MinMaxData range;
};

struct SheepConfig {
    float partFlyProbability = 0.f;
    float minAlphaToPlaceNewHurt = 0.f;
    float probabilityToPlaceNewHurt = 0.f;
    float setNewHurtFrameProbability = 0.f;
    int minAmountOfHurtsToChangeFrameOrFlyPart = 0;
    MinMaxData firstSwipeTime;
    std::map<int, int> additionalTapsToSpawnObstacle; ///< Jump count to taps.
    std::vector<TimeData> hurtAlphaFactor;            ///< Number of hurts to alpha.
    std::vector<JumpSlomoData> jumpSlomo;
    std::vector<TimeMinMaxData> amountOfSwipesDependingOnTime;

    MinMaxData weightRange;
    MinMaxData jumpHeightRange;
    MinMaxData maxRandomRange;
    MinMaxData scoreMultiplierRange;

    std::vector<SheepParameters> characters;          ///< By SheepId; one for each selectable character at least.
    std::map<std::string, MinMaxData> hurtAlphaSteps; ///< By character name.
};

/// One simulated friend.
struct BotConfig {
    std::string avatar;
    std::string name;
    float scoreMakeProbability = 0.f;
    MinMaxData startScoreRange;
    MinMaxData endScoreRange;
    int endScoreAmount = 0;
    float likeProbability = 0.f;
    int playerMinScoreAmount = 0;
    int minLaunchAmount = 0;
    int resultDelay = 0;
};

struct BotsConfig {
    float givenByBotBonusTime = 0.f;
    MinMaxData removeBotsAfterGameplays;
    std::vector<BotConfig> botInfo;
};

/// One number for each kind of potion.
struct PotionNumbers {
    int luck = 0;
    int coin = 0;
    int score = 0;
    int shield = 0;
};

struct CollectablesConfig {
    /// Running sums that end at 1: luck potion, coin potion, score potion, shield potion, coins, token, items.
    using Weights = std::array<float, 7>;

    int coinCollectablesAmount = 0;
    int tripleCoinCollectableAmount = 0;
    float tripleCoinProbability = 0.f;
    int shieldPotionAmount = 0;
    int coinPotionMultiplier = 0;
    float scorePotionMultiplier = 0.f;
    Weights weights{};
    Weights luckWeights{};
    Weights coinPotionWeights{};
    PotionNumbers potionsAmount; ///< What a new player starts with.
    PotionNumbers prices;        ///< In crystals.
};
