/*
 * Checks small helpers for text, random numbers, geometry, curves, tweens and JSON. The random
 * state is static and outlives a test, so each test that depends on particular draws seeds it
 * first. Two sources are kept apart: random() and between() follow randomGenerator, while draw()
 * has integer state of its own, seeded from the clock or from a fixed seed.
 */
#include "utils/GameUtils.h"

#include "tween/ControllableTweenData.h"
#include "utils/BezierData.h"
#include "utils/MinMaxData.h"
#include "utils/json/JsonConverter.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <set>

using namespace testing;
using namespace std::chrono_literals;

namespace {

TEST(GameUtilsTest, SplitDropsATrailingEmptyPieceAndExplodeKeepsIt)
{
    EXPECT_THAT(GameUtils::split("a||b|", '|'), ElementsAre("a", "", "b"));
    EXPECT_THAT(GameUtils::split("", '|'), IsEmpty());
    EXPECT_THAT(GameUtils::explode("|", "a|b|"), ElementsAre("a", "b", ""));
    // The delimiter is matched from the left, so the third star stays with b.
    EXPECT_THAT(GameUtils::explode("**", "a***b"), ElementsAre("a", "*b"));
    EXPECT_THAT(GameUtils::explode("", "a|b"), IsEmpty());
}

TEST(GameUtilsTest, ReadsTheNumberThatATextStartsWith)
{
    // Leading space is skipped and reading stops at the first character that does not fit. Without
    // digits the result is 0, and numbers beyond the range of int stop at its limits.
    const std::pair<const char*, int> cases[] = {{"42", 42}, {" -7x", -7},
                                                 {"+3", 3},  {"", 0},
                                                 {"x1", 0},  {"3000000000", INT_MAX},
                                                 {"2.9", 2}, {"-99999999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(GameUtils::parseInt(text), number) << text;
}

TEST(GameUtilsTest, DrawsCoverTheirRangeWithoutItsUpperEnd)
{
    GameUtils::initRandom(5);
    std::set<int> whole;
    for (int i = 0; i < 500; ++i) {
        // The bounds may come in either order, and the upper one is left out: 2, 3 and 4, but not
        // 5.
        whole.insert(GameUtils::between(5, 2));
        ASSERT_THAT((MinMaxData{2.3f, 0.9f}.getValue()), AllOf(Ge(0.9f), Le(2.3f)));
    }
    EXPECT_THAT(whole, ElementsAre(2, 3, 4));
    EXPECT_EQ(GameUtils::between(3, 3), 3);
    EXPECT_EQ(GameUtils::drawModulo(0), 0);
}

TEST(GameUtilsTest, UniformDrawsAreThoseOfTheStandardDistributionOfFloats)
{
    GameUtils::initRandom(11);
    // A copy of the seeded state lets the standard distribution take the same numbers in step; one
    // number too many on either side would shift those that follow.
    std::mt19937 generator = GameUtils::randomGenerator;
    std::uniform_real_distribution<float> standard;
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(GameUtils::random(), standard(generator)) << i;

    GameUtils::initRandom(11);
    generator = GameUtils::randomGenerator;
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(GameUtils::between(0, 2500), static_cast<int>(standard(generator) * 2500.f)) << i;
}

TEST(GameUtilsTest, IntegerDrawsFollowTheClockUnlessTheSeedIsFixed)
{
    const auto firstDraw = [](std::optional<std::uint32_t> seed, std::chrono::seconds now) {
        GameUtils::setClock([now] { return now; });
        GameUtils::initRandom(seed);
        GameUtils::setClock({});
        return GameUtils::draw();
    };

    srand48(1234);
    // draw() must not share the C library's state: the two sides would then take turns in one
    // sequence and differ.
    EXPECT_EQ(firstDraw(std::nullopt, 1234s), lrand48());
    EXPECT_EQ(GameUtils::draw(), lrand48());
    EXPECT_EQ(firstDraw(7, 1234s), firstDraw(7, 9999s));
    EXPECT_NE(firstDraw(7, 1234s), firstDraw(8, 1234s));

    // Seeded again, the integer draws of a game with a fixed seed go on differently, and leave the uniform ones be.
    GameUtils::initRandom(7);
    const long first = GameUtils::draw();
    const std::mt19937 generator = GameUtils::randomGenerator;
    GameUtils::seedDraws();
    EXPECT_NE(GameUtils::draw(), first);
    // Generators compare equal only when their states do, so a uniform number used up by the new
    // seeding would show.
    EXPECT_EQ(GameUtils::randomGenerator, generator);
}

TEST(GameUtilsTest, Geometry)
{
    // The shorter way is taken, 20 degrees through 360. Half of it gives 360, which stays as it
    // is, and three quarters give 365, which wraps to 5.
    EXPECT_FLOAT_EQ(GameUtils::lerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(GameUtils::lerpAngle(350, 10, 0.75f), 5);
    EXPECT_FLOAT_EQ(GameUtils::lerpAngle(-90, 0, 0.5f), 315);

    EXPECT_FLOAT_EQ(GameUtils::distanceToLine({5, 3}, {0, 0}, {10, 0}), 3);
    // Beyond the end, the nearest point is the end itself: 3 across and 4 up make 5. When both
    // ends coincide, as below, the distance is to that one point.
    EXPECT_FLOAT_EQ(GameUtils::distanceToLine({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(GameUtils::distanceToLine({4, 5}, {1, 1}, {1, 1}), 5);

    engine::Vec2 point{2, 0};
    GameUtils::rotatePoint(point, 90);
    EXPECT_NEAR(point.distanceTo({0, 2}), 0, 1e-5);
}

TEST(BezierDataTest, MeasuresAndFollowsItsCurve)
{
    BezierData arch({0, 0}, {0, 100}, {100, 100}, {100, 0});
    arch.t = 0.5f;
    // The exact length of this curve is 200; the tolerance leaves room for an approximate measure.
    EXPECT_NEAR(arch.getLength(), 200, 0.3);
    EXPECT_EQ(arch.getValue(), (engine::Vec2{50, 75}));

    // Each point moves at most 10 towards its target: (3, 4) is only 5 away and is reached without
    // overshooting, while (0, 100) gets as far as (0, 110).
    arch.lerpByDistance(BezierData({3, 4}, {0, 200}, {100, 100}, {100, 0}), 10);
    EXPECT_EQ(arch.points[0], (engine::Vec2{3, 4}));
    EXPECT_EQ(arch.points[1], (engine::Vec2{0, 110}));
}

TEST(ControllableTweenDataTest, WaitsThenRunsAndCanBeTurnedRound)
{
    ControllableTweenData fade(10, 20, 1, tween::Transition::Linear, tween::Equation::In, 0);
    // The first call still gives the starting value, although 0.5 is passed. Later a negative
    // second argument runs the tween back, so 0.25 takes it from 15 down to 12.5.
    EXPECT_FLOAT_EQ(fade.getValue(0.5f, 0), 10);
    EXPECT_FLOAT_EQ(fade.getValue(0.5f, 0), 15);
    EXPECT_FLOAT_EQ(fade.getValue(0.25f, -5), 12.5f);
    EXPECT_FALSE(fade.isFinished());
    EXPECT_FLOAT_EQ(fade.getValue(9, 5), 20);
    EXPECT_TRUE(fade.isFinished());
}

TEST(JsonConverterTest, TakesOnlyObjectsAndAnswersAnyQuestionSafely)
{
    for (const char* text : {"", "[1]", "13", "{\"a\":", "\xff\xfe"})
        EXPECT_FALSE(JsonConverter::dictionaryFrom(text)) << text;

    const JsonValue json =
        JsonConverter::dictionaryFrom(R"({"n": 1, "n": -2.9, "big": 1e300, "list": ["x", true, null]})").value();
    // Of two equal keys the later one wins, and -2.9 loses its fraction towards zero.
    EXPECT_EQ(json["n"].asInt(), -2);
    EXPECT_EQ(json["big"].asInt(), INT_MAX);
    EXPECT_EQ(json["list"].asArray().at(0).asString(), "x");
    EXPECT_TRUE(json["list"].asArray().at(1).asBool());
    // Looking up a key in a number gives an empty value that can itself be asked again, so a chain
    // of lookups needs no checks between.
    EXPECT_EQ(json["n"]["deeper"]["still"].asString(), "");
}

} // namespace
