/*
 * Declares the concrete achievements on top of Achievement. Each supplies getCurrentCount(), which
 * the base class polls in update() until the level is achieved, and passes its title, text and
 * target up through its constructor. The outfit kinds also inherit overrides of the shop item
 * getters, which turn the reward from crystals into an item. createAchievements() builds them all
 * in groups, whose levels are later chained by link().
 */
#pragma once

// The kinds of achievement. They differ in what they count and in how they are worded; `level` counts from 1.

#include "upgrade/Achievement.h"
#include "utils/Season.h"

#include <memory>
#include <vector>

/// Pays with a special outfit instead of crystals.
class OutfitAchievement : public Achievement {
public:
    struct Prize {
        int itemType;
        engine::Vec2 shift;
        float scale = 1;
    };

    OutfitAchievement(Definition definition, Prize prize) : Achievement(std::move(definition)), m_prize(prize) {}

    // Anything but NO_SHOP_ITEM makes collect() unlock the item and leave the crystals unpaid.
    [[nodiscard]] int getShopItem() const override { return m_prize.itemType; }
    [[nodiscard]] engine::Vec2 getShopItemShift() const override { return m_prize.shift; }
    [[nodiscard]] float getShopItemScale() const override { return m_prize.scale; }

private:
    Prize m_prize;
};

// One per season, with a single level. The season picks the goal, the prize and the saved counter.
class CollectablesAchievement final : public OutfitAchievement {
public:
    /// The saved count of a season's items.
    [[nodiscard]] static std::string saveKey(Season season);

    explicit CollectablesAchievement(Season season);
    [[nodiscard]] int getCurrentCount() const override;
    [[nodiscard]] Season getSeason() const { return m_season; }

private:
    Season m_season;
};

class FacebookLoginAchievement final : public OutfitAchievement {
public:
    FacebookLoginAchievement();
    [[nodiscard]] int getCurrentCount() const override;
    // With a target of 1, a text such as 0/1 would tell little.
    [[nodiscard]] bool needProgressText() const override { return false; }
};

// A single level whose target comes from the config, under "twitter1".
class TwitterShareAchievement final : public OutfitAchievement {
public:
    TwitterShareAchievement();
    [[nodiscard]] int getCurrentCount() const override;
};

// Goes by the best score, so levels do not build on each other.
class ScoreAchievement final : public Achievement {
public:
    explicit ScoreAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

class TapAchievement final : public Achievement {
public:
    explicit TapAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

class SwipeAchievement final : public Achievement {
public:
    explicit SwipeAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

// With three characters unlocked the count is 2.
class CharacterAchievement final : public Achievement {
public:
    explicit CharacterAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

// Target and count are both in seconds; only the wording turns them into hours and minutes.
class TimeAchievement final : public Achievement {
public:
    explicit TimeAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

class DieAchievement final : public Achievement {
public:
    explicit DieAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

class ObstacleAchievement final : public Achievement {
public:
    explicit ObstacleAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

class GameLaunchAchievement final : public Achievement {
public:
    explicit GameLaunchAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

class LikeDislikeAchievement final : public Achievement {
public:
    explicit LikeDislikeAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

// Goes by the friends online at the moment, so the count can fall; a level once achieved stays
// achieved.
class FriendsOnlineAchievement final : public Achievement {
public:
    explicit FriendsOnlineAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

// Levels build on each other: targets of 5 and 10 need 15 beats in all.
class BeatAchievement final : public Achievement {
public:
    explicit BeatAchievement(int level);
    [[nodiscard]] int getCurrentCount() const override;
};

using AchievementLevels = std::vector<std::unique_ptr<Achievement>>;

/// Every achievement of the game, group by group. The order is that of the screen and of the saved flags.
[[nodiscard]] std::vector<AchievementLevels> createAchievements();
