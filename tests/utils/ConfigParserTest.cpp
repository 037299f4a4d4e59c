/*
 * Checks how a configuration document becomes ConfigValues and what the parser refuses.
 * ConfigDocument starts out with the built-in document, in which set() and remove() change one
 * member by its dotted path; the parser answers with an empty string or with text naming the key
 * at fault. The last parser test sweeps over the document, putting null in place of one member at
 * a time to find those whose type nothing checks. GameConfig's table lookup is tested beside them.
 */
#include "utils/config/ConfigParser.h"

#include "support/ConfigDocument.h"
#include "utils/GameConfig.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>

using namespace testing;

namespace {

// Parses on top of `previous`, which is taken by value, so the caller's values stay as they were
// and the outcome is returned.
ConfigValues valuesOf(const ConfigDocument& document, ConfigValues previous = {})
{
    EXPECT_EQ(ConfigParser::parseDocument(document.parsed(), previous), "");
    return previous;
}

/// The path of every member and element below `value`.
void collectPaths(const JsonValue& value, const std::string& prefix, std::vector<std::string>& paths)
{
    // A path is added before those below it, so each parent is followed directly by its
    // descendants; the sweep for tolerated members relies on that order.
    const auto visit = [&](const std::string& key, const JsonValue& child) {
        paths.push_back(prefix + key);
        collectPaths(child, prefix + key + '.', paths);
    };
    for (const auto& [key, member] : value.asDictionary())
        visit(key, member);
    // Only the first element of a list is followed, so the sweep does not look at later ones.
    if (!value.asArray().empty())
        visit("0", value.asArray().front());
}

TEST(ConfigParserTest, DerivesTheBuiltInTables)
{
    const ConfigValues values = valuesOf({});

    const std::vector<int>& levels = values.cardsChests.levelExp;
    // The indices run from 0 to 1000, and levels[n] is the price of level n: 50 for the first, 120
    // for the second.
    ASSERT_EQ(levels.size(), 1001u);
    EXPECT_THAT(std::vector(levels.begin(), levels.begin() + 12),
                ElementsAre(0, 50, 120, 180, 230, 290, 340, 400, 450, 500, 550, 600));
    EXPECT_THAT((std::array{levels[50], levels[100], levels[1000]}), ElementsAre(2380, 4440, 35210));
    EXPECT_THAT(values.cardsChests.heroAwardLevels, ElementsAre(2, 4, 7, 10, 14, 17, 19, 21));
    EXPECT_THAT(values.cardsChests.cardProbabilities[2], Pointwise(FloatEq(), {0.2f, 0.4f, 0.4f}));
    EXPECT_THAT(values.cardsChests.prizeProbabilities[1], Pointwise(FloatEq(), {0.15f, 0.15f, 0.25f, 0.2f, 0.25f}));

    // Turns running sums into shares of the total. The last sum is divided by itself only at the
    // end of the loop, so those before it still meet the full total: 124 of 165 gives about 0.752.
    const auto sharesOf = [](std::vector<float> sums) {
        for (float& sum : sums)
            sum /= sums.back();
        return Pointwise(FloatNear(1e-6f), sums);
    };
    EXPECT_THAT(values.collectables.weights, sharesOf({1, 2, 3, 4, 124, 125, 165}));
    // Taken apart, the sums above are the weights 1, 1, 1, 1, 120, 1, 40. Luck triples all but the
    // 120, and the coin potion doubles only the 120.
    EXPECT_THAT(values.collectables.luckWeights, sharesOf({3, 6, 9, 12, 132, 135, 255}));
    EXPECT_THAT(values.collectables.coinPotionWeights, sharesOf({1, 2, 3, 4, 244, 245, 285}));

    EXPECT_EQ(values.tutorial.slomoTutorial.at(3).jumpCount, 3);
    ASSERT_EQ(values.tutorial.swipeRows.size(), 3u);
    EXPECT_EQ(values.tutorial.swipeRows[0].jumpCount, 8);
    EXPECT_EQ(values.achievements.byId.size(), 39u);
    EXPECT_FLOAT_EQ(values.etc.reviveCooldown, 180);
}

TEST(ConfigParserTest, ScalesColourPresetsForTheShader)
{
    const ConfigValues values = valuesOf(ConfigDocument()
                                             .set("COLORS.presets.1.1.game.red", "[90, 50, -20]")
                                             .set("COLORS.presets.1.2", R"({"name": "bare", "color": true})")
                                             .set("COLORS.presets.2.1.color", "false"));

    const ColorLevelPreset& dusk = values.colorPresets[0].at(1);
    EXPECT_TRUE(dusk.colored);
    EXPECT_FALSE(dusk.noColor.enabled);
    EXPECT_EQ(dusk.tint, (TintData{34, 42, 48, 0.7f}));
    EXPECT_FLOAT_EQ(dusk.main.brightness, -0.546875f);
    EXPECT_FLOAT_EQ(dusk.main.highlights[2], -0.6f);

    const ColorLayerPreset& layer = values.colorPresets[1].at(1).game;
    // Red sits in the second slot. Its hue is divided by 180 and the other two by 100, so [90, 50,
    // -20] becomes 0.5, 0.5 and -0.2.
    EXPECT_THAT((std::array{layer.hue[1], layer.lightness[1], layer.saturation[1]}), ElementsAre(0.5f, 0.5f, -0.2f));
    // This preset claims to be coloured but has only a name beside the flag, and that is not
    // enough.
    EXPECT_FALSE(values.colorPresets[1].at(2).colored);
    EXPECT_FALSE(values.colorPresets[2].at(1).colored);
    for (const auto& season : values.colorPresets)
        EXPECT_FALSE(season.front().colored);
}

TEST(ConfigParserTest, AppliesTheRulesForOddAndAbsentMembers)
{
    // The built-in values are parsed first and passed as `previous`, so a removed member shows
    // whether it keeps its old value or falls to zero.
    const ConfigValues values =
        valuesOf(ConfigDocument()
                     .remove("SHOP.shopItemPrice")
                     .remove("ETC.reviveCooldown")
                     .set("SPIN.tokenPrice", "2.9")
                     .set("TUTORIAL.needTutorial", "2")
                     .set("SHEEP.additionalTapsToSpawnObstacle", R"({"15": 3, "300": 7, "x": 1, "07": 2})")
                     .set("SHEEP.characterSpecificData.1.weight", "0.9")
                     .remove("SHEEP.jumpSlomo.1.maxY")
                     .remove("BOTS.bot_info.0.endScoreAmount")
                     .set("ACHIEVEMENTS.tap3.toAchieve", "40000000")
                     .set("SHOP.initialMoney", "1e12")
                     .set("SHEEP.partFlyProbability", "1e39"),
                 valuesOf({}));

    EXPECT_EQ(values.shop.shopItemPrice, 200) << "a whole number keeps its previous value";
    // Unlike the whole number above, a missing fraction does not keep its previous 180.
    EXPECT_EQ(values.etc.reviveCooldown, 0);
    EXPECT_EQ(values.spin.tokenPrice, 2);
    EXPECT_FALSE(values.tutorial.needTutorial);
    // The keys 300, x and 07 are dropped without a fault, although their values are proper
    // numbers.
    EXPECT_THAT(values.sheep.additionalTapsToSpawnObstacle, ElementsAre(Pair(15, 3)));
    EXPECT_FLOAT_EQ(values.sheep.characters.at(1).weight, 0.45f) << "every character plays by the first row";
    EXPECT_EQ(values.bots.botInfo.size(), 5u) << "lists start afresh";
    EXPECT_EQ(values.sheep.jumpSlomo.at(1).maxY, 0);
    EXPECT_EQ(values.bots.botInfo.at(0).endScoreAmount, 0);
    EXPECT_EQ(values.achievements.byId.at("tap3").toAchieve, 40'000'000);
    EXPECT_EQ(values.shop.initialMoney, INT_MAX) << "numbers saturate";
    EXPECT_EQ(values.sheep.partFlyProbability, FLT_MAX);
}

TEST(ConfigParserTest, NamesTheKeyOfWhatTheGameCannotRunOn)
{
    struct Case {
        const char* path;
        const char* json; ///< Null removes the member.
        // A part of the expected fault text. Rows of a list count from 0, so ratingRequestTime[1]
        // is the second.
        const char* named;
    };
    // Each case spoils one member of a fresh document. Size limits hold for both signs, as -2e7
    // shows, and a table of chances that is empty or all zero is refused too.
    const Case cases[] = {
        {"SPIN", nullptr, "SPIN is missing"},
        {"SHOP.Moose", nullptr, "SHOP.Moose"},
        {"ACHIEVEMENTS.collect3-0", nullptr, "collect3-0"},
        {"SHEEP.characteristicIcons.stable", nullptr, "stable"},
        {"SHEEP.characterSpecificData.7", nullptr, "characterSpecificData"},
        {"SHEEP.firstSwipeTime", "3", "firstSwipeTime is not an object"},
        {"SHOP.initialMoney", "\"100\"", "initialMoney is not a number"},
        {"BOTS.bot_info.2.name", "7", "bot_info[2].name"},
        {"DEBUG.currentResolution", "\"watch\"", "watch"},
        {"SHOP.revivePrices", "[]", "revivePrices"},
        {"AWARDS.awardTimes", "[]", "awardTimes"},
        {"ETC.ratingRequestTime", "[30, -2e7]", "ratingRequestTime[1] is too large"},
        {"SPIN.freeSpinButtonTimes", "[2e7]", "freeSpinButtonTimes[0] is too large"},
        {"ETC.reviveCooldown", "1e30", "reviveCooldown is too large"},
        {"SHEEP.jumpSlomo", "[]", "jumpSlomo"},
        {"SHEEP.jumpSlomo.2.slomo", nullptr, "jumpSlomo[2].slomo is missing"},
        {"SHEEP.jumpSlomo.3.slomo", "0", "jumpSlomo[3].slomo must be above zero"},
        {"ETC.ratingRequestGameplays", "[]", "ratingRequestGameplays"},
        {"ACHIEVEMENTS.achievementRewards", "[3, 5]", "achievementRewards"},
        {"COLORS.presets.2", "[]", "presets[2]"},
        {"COLORS.presets.3", nullptr, "presets"},
        {"COLLECTABLES.probabilities", "{}", "probabilities"},
        {"CARDS_CHESTS.prizeProbabilities.wooden", R"({"shieldPotion": 0, "exp": 0, "collectable": 0})", "wooden"},
        {"CARDS_CHESTS.levelExp.starExpAmount", "0", "levelExp"},
        {"CARDS_CHESTS.levelExp.levelPower", "50", "levelExp"},
        {"TUTORIAL.slomoTutorial.0.slomo", "0", "slomoTutorial[0].slomo"},
        {"SHEEP.parameters.weight", "{}", "weight"},
    };
    for (const auto& [path, json, named] : cases) {
        ConfigDocument document;
        EXPECT_THAT((json ? document.set(path, json) : document.remove(path)).fault(), HasSubstr(named)) << path;
    }
}

TEST(ConfigParserTest, AWrongTypeAnywhereIsRefusedUnlessNothingReadsIt)
{
    std::vector<std::string> paths;
    collectPaths(ConfigDocument().parsed(), "", paths);
    // The achievements are all read alike, so one stands for them.
    std::erase_if(paths, [](const std::string& path) {
        // The bare ACHIEVEMENTS path has no dot and so stays in the sweep.
        return path.starts_with("ACHIEVEMENTS.") && !path.starts_with("ACHIEVEMENTS.tap1");
    });

    std::vector<std::string> tolerated;
    for (const std::string& path : paths) {
        // Once a whole object may be null, its members are skipped. Comparing with the last
        // tolerated path is enough, since descendants follow directly, and the added dot keeps
        // SHOP.temp from covering a longer name that begins alike.
        const bool insideTolerated = !tolerated.empty() && path.starts_with(tolerated.back() + '.');
        if (!insideTolerated && ConfigDocument().set(path, "null").fault().empty())
            tolerated.push_back(path);
    }

    // This works in one direction only: a member that newly goes unchecked fails the test, while a
    // listed one that becomes checked does not.
    EXPECT_THAT(tolerated,
                Each(AnyOf(HasSubstr("characteristicIcons."), HasSubstr("baseResolutions."),
                           AnyOfArray<std::string>({"version", "AWARDS.facebookLoginAward", "COLORS.forcedPreset",
                                                    "SCORES.swipeScore", "SHEEP.addNewJumpToMaxAmountOfJumpsIn",
                                                    "SHEEP.partScore", "SHEEP.swipeFailDelay", "SHOP.temp"}))));
}

TEST(ConfigParserTest, TablesInterpolateAndFallBackOnTheirLastRow)
{
    const std::vector<TimeData> table{{0, 1}, {15, 1}, {60, 0.5f}, {350, 0.01f}};
    // 37.5 is halfway from 15 to 60, so the value is halfway from 1 to 0.5.
    EXPECT_FLOAT_EQ(GameConfig::getTimeData(table, 37.5f), 0.75f);
    EXPECT_FLOAT_EQ(GameConfig::getTimeData(table, 400), 0.01f);
    // A time before the first row takes the value of the last row too, not of the first.
    EXPECT_FLOAT_EQ(GameConfig::getTimeData(table, -1), 0.01f);

    const std::vector<TimeData> sameTime{{5, 2}, {5, 4}, {10, 8}};
    // Two rows share the time 5. The first answers for 5 itself, while 7.5 is measured from the
    // second: halfway from 4 to 8 is 6.
    EXPECT_FLOAT_EQ(GameConfig::getTimeData(sameTime, 5), 2);
    EXPECT_FLOAT_EQ(GameConfig::getTimeData(sameTime, 7.5f), 6);
}

} // namespace
