/*
 * Turns the sections on prices, rewards and schedules into their structs. Required values are read
 * directly and note a fault when absent, while parseInt() with an output argument keeps the value
 * already there. Percentages, chest prices and the revive cooldown are converted here; the waits
 * in lists stay in minutes. The helpers build lists whose order the rest of the code relies on, so
 * their sequences must not be shuffled.
 */
#include "engine/core/Log.h"
#include "utils/GameUtils.h"
#include "utils/config/ConfigParser.h"

#include <cmath>
#include <initializer_list>
#include <numeric>

namespace ConfigParser {
namespace {

constexpr std::size_t CARD_KINDS = 3;
constexpr int CHEST_LEVELS = 1000;
// Below the largest 32-bit int, about 2.147e9, so a price within this limit can be converted.
constexpr float HIGHEST_CHEST_PRICE = 1e9f;
constexpr float SECONDS_PER_MINUTE = 60.f;

/// The achievements whose ids are the name followed by 1, 2, ... up to the number of levels.
struct AchievementFamily {
    std::string_view name;
    int levels;
};
// Equals the longest family below, "score", and sets how many rewards the document must list at
// least. Raise it together with a family that grows past it.
constexpr std::size_t MOST_ACHIEVEMENT_LEVELS = 5;
constexpr std::array<AchievementFamily, 12> ACHIEVEMENT_FAMILIES{{{"score", 5},
                                                                  {"tap", 3},
                                                                  {"swipe", 3},
                                                                  {"character", 2},
                                                                  {"time", 3},
                                                                  {"fall", 3},
                                                                  {"obstacle", 3},
                                                                  {"launch", 3},
                                                                  {"like", 3},
                                                                  {"friend", 3},
                                                                  {"beat", 3},
                                                                  {"twitter", 1}}};

// Turns percentages into fractions, 25 into 0.25. Fewer than three entries are a fault, and
// further ones are kept.
std::vector<float> parseCardChances(const ConfigReader& percentages)
{
    std::vector<float> chances;
    for (const ConfigReader& percent : percentages.elements(CARD_KINDS))
        chances.push_back(percent.number() / 100.f);
    return chances;
}

// Reads the weights in the order of `prizes`, not in that of the document, so a weight's index
// identifies its reward. Each name must be present.
std::vector<float> parsePrizeChances(const ConfigReader& card, std::initializer_list<std::string_view> prizes)
{
    std::vector<float> chances;
    for (const std::string_view prize : prizes)
        chances.push_back(card[prize].number());
    // The weights need not add up to 1 or 100, but a card whose weights are all 0 is refused.
    card.require(std::accumulate(chances.begin(), chances.end(), 0.f) > 0.f, "has weights that sum to zero");
    return chances;
}

// Gives 1001 entries: the fixed 0, then the price for each `level` at index level + 1. With a
// start of 50, 7 per level, and a multiplier and power of 1, level 2 costs 50 + 14 = 64, which is
// stored as 60 at index 3.
std::vector<int> buildLevelTable(const ConfigReader& formula)
{
    const float start = formula["starExpAmount"].number();
    const float perLevel = formula["starExpAmountPerLevel"].number();
    const float multiplier = formula["levelMultiplier"].number();
    const float power = formula["levelPower"].number();

    std::vector<int> table{0};
    for (int level = 0; level < CHEST_LEVELS; ++level) {
        // Adding 0.5 before the floor rounds to the nearest whole number. A power that overflows
        // or is undefined gives infinity or NaN, and both fail the range test below.
        const float price =
            std::floor(start + perLevel * std::pow(static_cast<float>(level) * multiplier, power) + 0.5f);
        // The level bar divides by the price, which is rounded down to tens.
        const bool usable = price >= 10.f && price <= HIGHEST_CHEST_PRICE;
        // The lower limit of 10 keeps the rounding to tens from giving 0: a price of 19 becomes
        // 10, but 9 would become 0.
        formula.require(usable, "gives a chest no usable price");
        // The conversion to int happens for usable prices only, as converting a float outside
        // int's range is undefined. A 0 takes the place of a bad price to keep the later indices
        // aligned.
        table.push_back(usable ? static_cast<int>(price) / 10 * 10 : 0);
    }
    return table;
}

// Gives "score1" to "score5" and so on for each family, then "collect0-0" to "collect3-0", one for
// each season. The ids are both the keys looked up in the document and the keys of `byId`.
std::vector<std::string> achievementIds()
{
    std::vector<std::string> ids;
    for (const AchievementFamily& family : ACHIEVEMENT_FAMILIES) {
        for (int level = 1; level <= family.levels; ++level)
            ids.push_back(std::string(family.name) + std::to_string(level));
    }
    for (int season = 0; season < SEASON_COUNT; ++season)
        ids.push_back("collect" + std::to_string(season) + "-0");
    return ids;
}

// An empty `countKey` stands for a rule without a count, whose threshold is 0. The rule object
// itself must exist, but a number missing from it counts as 0.
MenuButtonShowData parseShowRule(const ConfigReader& rule, std::string_view countKey, bool bothRequired)
{
    return {countKey.empty() ? 0 : rule.parseInt(countKey), rule.parseInt("gameplays"), bothRequired};
}

} // namespace

void parse(const ConfigReader& section, CardsChestsConfig& chests)
{
    chests.heroAwardLevels = section["heroAwardLevels"].integers();
    // Subtracting 1.0 makes this a calculation in double, so even the smallest int cannot
    // overflow.
    for (int& level : chests.heroAwardLevels)
        level = GameUtils::wholePart(level - 1.0);
    chests.collectablesWinAmount = section["collectablesWinAmount"].integers(CARD_KINDS);
    chests.goldenChestRotations = section["goldenChestRotations"].integers();

    const ConfigReader cards = section["cardProbabilities"];
    // Wooden, silver, golden: the position in the array is the kind of chest.
    chests.cardProbabilities = {parseCardChances(cards["woodenChest"]), parseCardChances(cards["silverChest"]),
                                parseCardChances(cards["goldenChest"])};

    const ConfigReader prizes = section["prizeProbabilities"];
    // The outer order is the kind of card. Each inner list fixes the index of every reward, so a
    // name that is moved here takes its weight to another index.
    chests.prizeProbabilities = {
        parsePrizeChances(prizes["wooden"], {"shieldPotion", "exp", "collectable"}),
        parsePrizeChances(prizes["silver"], {"luckPotion", "scorePotion", "crystall", "exp2", "collectable"}),
        parsePrizeChances(prizes["golden"], {"crystall2", "hat", "hand", "token", "collectable"})};

    const ConfigReader rewards = section["rewards"];
    // All four amounts are required; an absent one is a fault and not a 0.
    chests.rewards = {rewards["exp"].integer(), rewards["crystalls"].integer(), rewards["exp2"].integer(),
                      rewards["crystalls2"].integer()};
    chests.levelExp = buildLevelTable(section["levelExp"]);
}

void parse(const ConfigReader& section, AwardsConfig& awards)
{
    // Not bounded like the other waits: the gift schedule holds its seconds within an int itself.
    awards = {section["awardTimes"].integers(1), section["prizeAmount"].range()};
}

void parse(const ConfigReader& section, SocialConfig& social)
{
    social.showFacebookLoginReminder = section["showFacebookLoginReminder"].integers();
}

void parse(const ConfigReader& section, ShopConfig& shop)
{
    // These four may be left out, and then keep what `shop` held before the call.
    section.parseInt(shop.initialMoney, "initialMoney");
    section.parseInt(shop.initialCrystalls, "initialCrystalls");
    section.parseInt(shop.shopItemPrice, "shopItemPrice");
    section.parseInt(shop.videoButtonReward, "videoButtonReward");
    shop.shieldPrices = section["shieldPrices"].integers();
    shop.revivePrices = section["revivePrices"].integers(1);
    // Each selectable character needs a list with at least one number, because the first is its
    // price.
    for (const std::string_view name : CHARACTER_NAMES)
        shop.characters[std::string(name)] = section[name].integers(1);
}

void parse(const ConfigReader& section, AchievementsConfig& achievements)
{
    achievements.achievementRewards = section["achievementRewards"].integers(MOST_ACHIEVEMENT_LEVELS);
    for (const std::string& id : achievementIds()) {
        // Every generated id must have an entry in the document, so a longer family above also
        // needs new entries there.
        const ConfigReader entry = section[id];
        const int goal = entry["toAchieve"].integer();
        // Comes after integer(), so an absent goal is reported as missing. The reward may be
        // absent and is then 0.
        entry["toAchieve"].require(goal > 0, "must be above zero");
        achievements.byId[id] = {goal, entry.parseInt("reward")};
    }
}

void parse(const ConfigReader& section, EtcConfig& etc)
{
    // The document gives minutes: 0.5 becomes 30 seconds, and an absent value becomes 0.
    etc.reviveCooldown = section.parseMinutes("reviveCooldown") * SECONDS_PER_MINUTE;

    // These messages fall between "parse 10" and "parse 11" of parseDocument() and narrow down the
    // place within this longer section.
    engine::log("parse 10-1");
    // Stays in minutes, but is bounded so that it can be turned into seconds later. At least one
    // entry is required.
    etc.ratingRequestTime = section["ratingRequestTime"].minuteCounts(1);
    etc.ratingRequestGameplays = section["ratingRequestGameplays"].integers(1);

    engine::log("parse 10-2");
    etc.violenceTipLaunches = section["violenceTipLaunches"].integers();

    engine::log("parse 10-3");
    const ConfigReader rules = section["menuShow"];
    // Replaces the whole map, so it holds exactly these four keys afterwards. The friend rule has
    // no count and demands both conditions: its count of 0 is met by any amount from 0 up, which
    // leaves "gameplays" to decide. With `false` that same count would be enough by itself.
    etc.menuShow = {{"potions", parseShowRule(rules["potions"], "potionAmount", false)},
                    {"leaderboard", parseShowRule(rules["leaderboard"], "botAmount", true)},
                    {"achievements", parseShowRule(rules["achievements"], "ahievementAmount", false)},
                    {"friend", parseShowRule(rules["friend"], {}, true)}};
}

void parse(const ConfigReader& section, SpinConfig& spin)
{
    // As in the shop section, an absent number keeps its previous value.
    section.parseInt(spin.initialTokenAmount, "initialTokenAmount");
    section.parseInt(spin.tokenPrice, "tokenPrice");
    section.parseInt(spin.defaultSpinWearableAmount, "defaultSpinWearableAmount");
    section.parseInt(spin.boxesAmountWhenWarningIsShown, "boxesAmountWhenWarningIsShown");
    // An empty list is a fault, which upholds the promise that this list has a first entry.
    spin.freeSpinButtonTimes = section["freeSpinButtonTimes"].minuteCounts(1);
}

} // namespace ConfigParser
