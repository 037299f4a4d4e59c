/*
 * Fills the gameplay sections of the configuration from ConfigReader sections, with one parse()
 * overload for each kind of section. The target structs may already hold an earlier configuration,
 * so lists and maps are cleared or replaced before rows go in. Small helpers each build one row or
 * table, and the overloads put the results together. Order matters for SheepConfig: the shared
 * trait ranges have to be stored before the characters are read, because the characters' values
 * are checked against them.
 */
#include "engine/core/Log.h"
#include "utils/config/ConfigParser.h"

#include <numeric>

namespace ConfigParser {
namespace {

/// Jump counts from here on are not looked up in the table of extra taps.
constexpr int EXTRA_TAPS_KEY_LIMIT = 300;

// The order is that of the slots in CollectablesConfig::Weights. parseWeights() uses one index for
// both arrays, so moving a name here moves its slot in the running sums.
constexpr std::array<std::string_view, 7> COLLECTABLE_NAMES{"luckPotion", "coinPotion", "scorePotion", "shieldPotion",
                                                            "coins",      "token",      "items"};
// Position of "coins" in COLLECTABLE_NAMES, the one weight that takes coinFactor. It has to follow
// any change to that order.
constexpr std::size_t COINS_INDEX = 4;

SlomoConfigData parseTutorialStep(const ConfigReader& row, int index)
{
    SlomoConfigData step{.type = row["type"].text(),
                         .height = row.parseFloat("height"),
                         .slomo = row.parsePositive("slomo"),
                         .alpha = row.parseFloat("alpha"),
                         .screenPos = row.parseFloat("screenPos"),
                         .time = row.parseFloat("time"),
                         .delay = row.parseFloat("delay"),
                         .jumpCount = index,
                         .text = row["text"].text()};
    // Until here jumpCount holds the step's place in the list; the row's own key is read into the
    // same field.
    row.parseInt(step.jumpCount, "jumpCount");
    return step;
}

// Probes the keys "0" to "299" one by one, so an entry under "300" or under a negative number is
// not picked up. A jump count without an entry stays out of the map rather than being stored as
// zero.
std::map<int, int> parseExtraTaps(const ConfigReader& table)
{
    std::map<int, int> taps;
    for (int jumps = 0; jumps < EXTRA_TAPS_KEY_LIMIT; ++jumps) {
        if (const ConfigReader entry = table[std::to_string(jumps)]; entry.exists())
            taps[jumps] = entry.integer();
    }
    return taps;
}

void parseSheepTables(const ConfigReader& section, SheepConfig& sheep)
{
    sheep.additionalTapsToSpawnObstacle = parseExtraTaps(section["additionalTapsToSpawnObstacle"]);

    sheep.hurtAlphaFactor.clear();
    // TimeData serves with another meaning here: its time holds the number of hurts and its value
    // the alpha.
    for (const ConfigReader& row : section["hurtAlphaFactor"].elements(1))
        sheep.hurtAlphaFactor.push_back({row.parseFloat("hurts"), row.parseFloat("alpha")});

    sheep.jumpSlomo.clear();
    for (const ConfigReader& row : section["jumpSlomo"].elements(1)) {
        // Frame steps are divided by the slow motion: a row without one, or with none above zero, stops the game.
        sheep.jumpSlomo.push_back(
            {row.parseFloat("time"), row.parseFloat("minY"), row.parseFloat("maxY"), row.parsePositive("slomo")});
    }

    engine::log("parse 4-1-0");
    const std::vector<ConfigReader> swipeRows = section["amountOfSwipesDependingOnTime"].elements(1);
    engine::log("parse 4-1-1");
    sheep.amountOfSwipesDependingOnTime.clear();
    for (const ConfigReader& row : swipeRows)
        sheep.amountOfSwipesDependingOnTime.push_back({row.parseFloat("time"), row.range()});
}

SheepParameters parseCharacter(const ConfigReader& row, const ConfigReader& icons)
{
    SheepParameters character{.weight = row.parseFloat("weight"),
                              .jumpHeight = row.parseFloat("jumpHeight"),
                              .stability = row.parseFloat("stability"),
                              .score = row.parseFloat("score"),
                              .estimatedComplexity = row.parseFloat("estimatedComplexity")};
    for (const ConfigReader& point : row["speedComplexity"].elements(1))
        character.speedComplexity.push_back({point.parseFloat("time"), point.parsePositive("complexity")});
    // A characteristic is a key into the icons table, and the text found under that key is what
    // the character keeps.
    for (const ConfigReader& characteristic : row["characteristics"].elements())
        character.characteristicIcons.push_back(icons[characteristic.text()].text());
    return character;
}

// Needs weightRange and jumpHeightRange to be filled from the same section already. Of each row
// only the name and the hurt alpha step are used; the other values are taken from the first row
// alone.
void parseCharacters(const ConfigReader& section, SheepConfig& sheep)
{
    const ConfigReader table = section["characterSpecificData"];
    const std::vector<ConfigReader> rows = table.elements(CHARACTER_NAMES.size());

    sheep.hurtAlphaSteps.clear();
    // The name is the key, so of two rows with one name the later wins. The rows may come in any
    // order, as the check below looks for each known character by name.
    for (const ConfigReader& row : rows)
        sheep.hurtAlphaSteps[row["name"].text()] = row["hurtAlphaStep"].range();
    for (const std::string_view name : CHARACTER_NAMES)
        table.require(sheep.hurtAlphaSteps.contains(std::string(name)), "has no row named " + std::string(name));

    // Every character plays by the first row, so that scores on one leaderboard are comparable.
    const SheepParameters shared = parseCharacter(rows.front(), section["characteristicIcons"]);
    // There are as many equal copies as rows, so the list can still be indexed by character.
    sheep.characters.assign(rows.size(), shared);

    const ConfigReader ranges = section["parameters"];
    // The checks look at the value that the range yields, not at the trait itself: a trait of 0
    // passes as long as the range turns it into something above zero.
    ranges["weight"].require(sheep.weightRange.getValue(shared.weight) > 0.f, "gives no weight");
    ranges["jump_height"].require(sheep.jumpHeightRange.getValue(shared.jumpHeight) > 0.f, "gives no height");
}

BotConfig parseBot(const ConfigReader& row)
{
    return {.avatar = row["avatar"].text(),
            .name = row["name"].text(),
            .scoreMakeProbability = row.parseFloat("scoreMakeProbability"),
            .startScoreRange = row["startScoreRange"].range(),
            .endScoreRange = row["endScoreRange"].range(),
            .endScoreAmount = row.parseInt("endScoreAmount"),
            .likeProbability = row.parseFloat("likeProbability"),
            .playerMinScoreAmount = row.parseInt("playerMinScoreAmount"),
            .minLaunchAmount = row.parseInt("minLaunchAmount"),
            .resultDelay = row.parseInt("resultDelay")};
}

/// Scales the coins' weight and all the others, and turns the result into running sums that end at 1.
CollectablesConfig::Weights parseWeights(const ConfigReader& probabilities, float coinFactor, float otherFactor)
{
    // With 2 for coins and 1 for each of the other six, coins have a share of 2/8. A coinFactor of
    // 2 makes that 4/10, and the sums become 0.1, 0.2, 0.3, 0.4, 0.8, 0.9 and 1. Raising one
    // weight thus shrinks the shares of the rest, and no factor has to keep the total at 1.
    CollectablesConfig::Weights weights{};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        weights[i] = probabilities.parseFloat(COLLECTABLE_NAMES[i]) * (i == COINS_INDEX ? coinFactor : otherFactor);
        // Tested after scaling, so that a negative factor shows up here too. A negative weight
        // would make the running sums fall from one slot to the next.
        probabilities[COLLECTABLE_NAMES[i]].require(weights[i] >= 0.f, "gives a negative weight");
    }

    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    probabilities.require(total > 0.f, "gives weights that sum to zero");
    // The division below must not be reached with a total of zero, which would fill the table with
    // NaN. The result is then seven zeros instead of sums that end at 1.
    if (total <= 0.f)
        return {};

    float sum = 0.f;
    for (float& weight : weights) {
        sum += weight / total;
        weight = sum;
    }
    return weights;
}

// The suffix completes each key: "luck" with "PotionAmount" reads "luckPotionAmount", and with
// "PotionPrice" it reads "luckPotionPrice".
void parsePotionNumbers(const ConfigReader& table, const std::string& suffix, PotionNumbers& numbers)
{
    table.parseInt(numbers.luck, "luck" + suffix);
    table.parseInt(numbers.coin, "coin" + suffix);
    table.parseInt(numbers.score, "score" + suffix);
    table.parseInt(numbers.shield, "shield" + suffix);
}

} // namespace

void parse(const ConfigReader& section, ScoresConfig& scores)
{
    section.parseInt(scores.tapScore, "tapScore");
    section.parseInt(scores.bigFriendBonus, "bigFriendBonus");
    section.parseInt(scores.smallFriendBonus, "smallFriendBonus");
}

void parse(const ConfigReader& section, TutorialConfig& tutorial)
{
    // Assigning a fresh struct also empties both step lists, so parsing again does not append to
    // the old steps. Only the number 1 switches the tutorial on.
    tutorial = {.needTutorial = section.parseInt("needTutorial") == 1};
    for (const ConfigReader& row : section["slomoTutorial"].elements(tutorial.needTutorial ? 1 : 0)) {
        // The size before the push is the index of the new step, so the first one gets 0.
        const SlomoConfigData step = parseTutorialStep(row, static_cast<int>(tutorial.slomoTutorial.size()));
        tutorial.slomoTutorial.push_back(step);
        // A swipe stands in both lists, and its copy keeps the index from the full list: after one
        // tap, the first swipe has a default jumpCount of 1, not 0.
        if (!step.isTap())
            tutorial.swipeRows.push_back(step);
    }
}

void parse(const ConfigReader& section, DebugConfig& debug)
{
    // Any number but 0 unlocks the items, unlike needTutorial, which asks for exactly 1.
    debug.shopItemsAreUnlocked = section.parseInt("shopItemsAreUnlocked") != 0;
    // currentResolution names the entry of baseResolutions to use, and that entry lists the width
    // first and the height second.
    const std::vector<int> size = section["baseResolutions"][section["currentResolution"].text()].integers(2);
    debug.baseWidth = static_cast<float>(size[0]);
    debug.baseHeight = static_cast<float>(size[1]);
}

void parse(const ConfigReader& section, AdsConfig& ads)
{
    section.parseInt(ads.firstShowAdsAfterGameplays, "firstShowAdsAfterGameplays");
    section.parseInt(ads.showAdsIfPlayerGainsScore, "showAdsIfPlayerGainsScore");
    section.parseInt(ads.gameplaysBetweenAdsShow, "gameplaysBetweenAdsShow");
}

void parse(const ConfigReader& section, SheepConfig& sheep)
{
    sheep.partFlyProbability = section.parseFloat("partFlyProbability");
    sheep.minAlphaToPlaceNewHurt = section.parseFloat("minAlphaToPlaceNewHurt");
    sheep.probabilityToPlaceNewHurt = section.parseFloat("probabilityToPlaceNewHurt");
    sheep.setNewHurtFrameProbability = section.parseFloat("setNewHurtFrameProbability");
    section.parseInt(sheep.minAmountOfHurtsToChangeFrameOrFlyPart, "minAmountOfHurtsToChangeFrameOrFlyPart");
    sheep.firstSwipeTime = section["firstSwipeTime"].range();
    parseSheepTables(section, sheep);

    engine::log("parse 4-2");
    const ConfigReader ranges = section["parameters"];
    sheep.weightRange = ranges["weight"].range();
    sheep.jumpHeightRange = ranges["jump_height"].range();
    sheep.maxRandomRange = ranges["max_random"].range();
    sheep.scoreMultiplierRange = ranges["scoreMultiplier"].range();

    engine::log("parse 4-3");
    // Has to stay behind the reading of the ranges: it resolves the weight and jump height through
    // the ranges stored in sheep, and would otherwise test them against old or empty ones.
    parseCharacters(section, sheep);
}

void parse(const ConfigReader& section, BotsConfig& bots)
{
    // Replacing the whole struct drops the bots of an earlier configuration before the new ones
    // are added.
    bots = {.givenByBotBonusTime = section.parseFloat("givenByBotBonusTime"),
            .removeBotsAfterGameplays = section["removeBotsAfterGameplays"].range()};
    for (const ConfigReader& row : section["bot_info"].elements())
        bots.botInfo.push_back(parseBot(row));
}

void parse(const ConfigReader& section, CollectablesConfig& collectables)
{
    // The misspelt keys are those of the documents in use.
    section.parseInt(collectables.coinCollectablesAmount, "coinCollectablesAmount");
    section.parseInt(collectables.tripleCoinCollectableAmount, "tripeCoinCollectableAmount");
    collectables.tripleCoinProbability = section.parseFloat("tripleCoinProbability");
    section.parseInt(collectables.shieldPotionAmount, "shieldPotionAmount");
    section.parseInt(collectables.coinPotionMultiplier, "coinPotionMultiplier");
    collectables.scorePotionMultiplier = section.parseFloat("scorePotionMultipliler");

    const ConfigReader probabilities = section["probabilities"];
    // All three tables start from the same probabilities. The plain one leaves them alone, the
    // luck one scales everything except coins, and the coin potion one scales coins only. Each is
    // normalised by itself.
    collectables.weights = parseWeights(probabilities, 1.f, 1.f);
    collectables.luckWeights =
        parseWeights(probabilities, 1.f, section.parseFloat("luckNonCoinsProbabilityMultiplier"));
    collectables.coinPotionWeights =
        parseWeights(probabilities, section.parseFloat("coinPotionCoinProbabilityMultipier"), 1.f);

    parsePotionNumbers(section["potions_amount"], "PotionAmount", collectables.potionsAmount);
    parsePotionNumbers(section["prices"], "PotionPrice", collectables.prices);
}

} // namespace ConfigParser
