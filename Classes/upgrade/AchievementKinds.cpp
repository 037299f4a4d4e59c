/*
 * Defines what each kind of achievement counts, its wording and its target, and builds the whole
 * set. createAchievements() makes the levels through single() and levels(); their constructors
 * read the targets from GameConfig once, so the config must be there first, and a later config
 * change does not alter targets or texts. Counts are fetched afresh from SaveManager,
 * UpgradeManager or SocialManager at each getCurrentCount().
 */
#include "upgrade/AchievementKinds.h"

#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"

#include <array>

namespace {

using Definition = Achievement::Definition;

/// Whether a level's count starts where the previous level's target was.
enum class Counting { InSteps, Absolute };

int targetOf(const std::string& id)
{
    return GameConfig::getInstance()->getAchievementData(id);
}

/// `wording` has a '#' where the target goes.
Definition define(const char* id, int level, const char* title, std::string wording, int frameId,
                  Counting counting = Counting::InSteps)
{
    // Level 3 of "score" reads the key "score3" and gets levelIndex 2, as rewards are indexed from
    // 0.
    const int target = targetOf(id + std::to_string(level));
    // The wording must hold a '#': without one find() returns npos and replace() throws
    // std::out_of_range. With a target of 50, "Perform # jumps!" becomes "Perform 50 jumps!".
    wording.replace(wording.find('#'), 1, std::to_string(target));
    return {title, std::move(wording), target, frameId, level - 1, counting == Counting::InSteps};
}

// Words the target as hours and minutes and leaves out a part that is zero: 5400 seconds give 1
// hour, and the remaining 1800 give 30 minutes. Leftover seconds are not shown, though the target
// includes them.
Definition definePlayTime(int level)
{
    const int seconds = targetOf("time" + std::to_string(level));
    std::string wording = "Play the game for ";
    if (const int hours = seconds / 3600; hours > 0)
        wording += std::to_string(hours) + "h ";
    if (const int minutes = seconds % 3600 / 60; minutes > 0)
        wording += std::to_string(minutes) + "m ";
    return {"Time", wording, seconds, level + 35, level - 1};
}

struct SeasonalGoal {
    const char* title;
    const char* word;
    int frameId;
    OutfitAchievement::Prize prize;
};

// Indexed by seasonIndex(), so the rows must keep that order. Each prize holds the item type, the
// shift and, where it is not 1, the scale.
constexpr std::array<SeasonalGoal, SEASON_COUNT> SEASONAL_GOALS{{
    {"Sarcophaguses", "sarcophaguses", 9, {27, {9, -55}}},
    {"Crystalls", "crystalls", 8, {29, {13, -38}}},
    {"Ferns", "ferns", 7, {30, {5, -45}}},
    {"Mushrooms", "mushrooms", 6, {28, {30, -35}, 0.7f}},
}};

Definition defineSeasonal(Season season)
{
    const SeasonalGoal& goal = SEASONAL_GOALS[seasonIndex(season)];
    // For index 2 the key is "collect2-0".
    const int target = targetOf("collect" + std::to_string(seasonIndex(season)) + "-0");
    return {goal.title, "Collect " + std::to_string(target) + " " + goal.word, target, goal.frameId};
}

int saved(const std::string& key)
{
    return SaveManager::instance->getInt(key);
}

template <typename Kind, typename... Args>
AchievementLevels single(Args... args)
{
    AchievementLevels group;
    group.push_back(std::make_unique<Kind>(args...));
    return group;
}

template <typename Kind>
AchievementLevels levels(int count)
{
    AchievementLevels group;
    for (int level = 1; level <= count; ++level)
        group.push_back(std::make_unique<Kind>(level));
    return group;
}

} // namespace

std::string CollectablesAchievement::saveKey(Season season)
{
    // Index 2 gives "collectables2SaveKey". Counts are read back under this key, so with another
    // form those already saved would not be found.
    return "collectables" + std::to_string(seasonIndex(season)) + "SaveKey";
}

CollectablesAchievement::CollectablesAchievement(Season season)
    : OutfitAchievement(defineSeasonal(season), SEASONAL_GOALS[seasonIndex(season)].prize), m_season(season)
{}

int CollectablesAchievement::getCurrentCount() const
{
    return saved(saveKey(m_season));
}

// The target is fixed at 1 instead of coming from the config, so a saved value of 1 is enough.
FacebookLoginAchievement::FacebookLoginAchievement()
    : OutfitAchievement({"Facebook", "Login on Facebook", 1, 16}, {25, {-15, -55}})
{}

int FacebookLoginAchievement::getCurrentCount() const
{
    return saved("hasFacebookLogin");
}

TwitterShareAchievement::TwitterShareAchievement()
    : OutfitAchievement(define("twitter", 1, "Share", "Share results into Twitter # times!", 39, Counting::Absolute),
                        {26, {10, -23}})
{}

int TwitterShareAchievement::getCurrentCount() const
{
    return saved("twitterShareCount");
}

// Levels 1 to 4 have frames 26 to 29; level 5 jumps to 46, because 30 is where the swipe levels
// begin. A best score is not a sum, so each target is measured from zero.
ScoreAchievement::ScoreAchievement(int level)
    : Achievement(define("score", level, "Score", "Earn # score points during a single launch!",
                         level < 5 ? level + 25 : 46, Counting::Absolute))
{}

int ScoreAchievement::getCurrentCount() const
{
    return saved("best_score");
}

// Counted in steps: with targets of 100 and 200, the second level is reached at 300 jumps in all.
TapAchievement::TapAchievement(int level) : Achievement(define("tap", level, "Tap", "Perform # jumps!", level + 32)) {}

int TapAchievement::getCurrentCount() const
{
    return UpgradeManager::instance->getOverallTapAmount();
}

SwipeAchievement::SwipeAchievement(int level)
    : Achievement(define("swipe", level, "Swipe", "Avoid # obstacles!", level + 29))
{}

int SwipeAchievement::getCurrentCount() const
{
    return UpgradeManager::instance->getOverallSwipesAmount();
}

CharacterAchievement::CharacterAchievement(int level)
    : Achievement(define("character", level, "Characters", "Unlock # characters!", level + 39, Counting::Absolute))
{}

int CharacterAchievement::getCurrentCount() const
{
    // The first character is the player's from the start.
    return UpgradeManager::instance->getCharacterUnlockCount() - 1;
}

TimeAchievement::TimeAchievement(int level) : Achievement(definePlayTime(level)) {}

int TimeAchievement::getCurrentCount() const
{
    // Whole seconds, the unit of the target; the cast drops a fraction.
    return static_cast<int>(UpgradeManager::instance->getPlayTime());
}

DieAchievement::DieAchievement(int level)
    : Achievement(define("fall", level, "Die", "Fall into gap # times!", level + 13))
{}

int DieAchievement::getCurrentCount() const
{
    return UpgradeManager::instance->getFallAmount();
}

ObstacleAchievement::ObstacleAchievement(int level)
    : Achievement(define("obstacle", level, "Obstacle", "Hit the obstacle # times!", level + 41))
{}

int ObstacleAchievement::getCurrentCount() const
{
    return UpgradeManager::instance->getObstacleHitAmount();
}

GameLaunchAchievement::GameLaunchAchievement(int level)
    : Achievement(define("launch", level, "Launch", "Launch the game # times!", level - 1))
{}

int GameLaunchAchievement::getCurrentCount() const
{
    return saved("game_launches");
}

LikeDislikeAchievement::LikeDislikeAchievement(int level)
    : Achievement(define("like", level, "Like/Dislike", "Like or dislike friends # times!", level + 19))
{}

int LikeDislikeAchievement::getCurrentCount() const
{
    return UpgradeManager::instance->getLikeCount();
}

// Absolute, because the same friends count for each level: with targets of 5 and 10, ten online
// reach both.
FriendsOnlineAchievement::FriendsOnlineAchievement(int level)
    : Achievement(define("friend", level, "Friends", "Have # friends online!", level + 16, Counting::Absolute))
{}

int FriendsOnlineAchievement::getCurrentCount() const
{
    return SocialManager::instance->getOnlineFriendsAmount();
}

BeatAchievement::BeatAchievement(int level)
    : Achievement(define("beat", level, "Beat", "Beat # friends results!", level + 2))
{}

int BeatAchievement::getCurrentCount() const
{
    return saved("beats");
}

std::vector<AchievementLevels> createAchievements()
{
    // Saved flags follow this order, so moving a group or putting one in between would give its
    // flags to another. The achievements come out unlinked; link() still has to tie each one to
    // its cell and predecessor.
    std::vector<AchievementLevels> groups;
    for (const Season season : {Season::Winter, Season::Usual, Season::Egypt, Season::Forest})
        groups.push_back(single<CollectablesAchievement>(season));
    groups.push_back(single<FacebookLoginAchievement>());
    groups.push_back(single<TwitterShareAchievement>());
    groups.push_back(levels<ScoreAchievement>(5));
    groups.push_back(levels<TapAchievement>(3));
    groups.push_back(levels<SwipeAchievement>(3));
    groups.push_back(levels<CharacterAchievement>(2));
    groups.push_back(levels<TimeAchievement>(3));
    groups.push_back(levels<DieAchievement>(3));
    groups.push_back(levels<ObstacleAchievement>(3));
    groups.push_back(levels<GameLaunchAchievement>(3));
    groups.push_back(levels<LikeDislikeAchievement>(3));
    groups.push_back(levels<FriendsOnlineAchievement>(3));
    groups.push_back(levels<BeatAchievement>(3));
    return groups;
}
