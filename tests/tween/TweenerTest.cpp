/*
 * Checks the easing curves and the timing, ownership and callbacks of tweens. The fixture's tests
 * put tweens on the fields of a Thing and move time on by hand through update, in milliseconds, so
 * each expected value can be worked out exactly. Many of the numbers rest on one rule: a new tween
 * starts with 30 ms already elapsed.
 */
#include "tween/Animate.h"

#include "utils/GameUtils.h"

#include <gmock/gmock.h>

using namespace tween;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

struct Thing {
    float x = 0.f;
    float y = 0.f;
    engine::Lifetime life;

    const engine::Lifetime& lifetime() const { return life; }
};

class TweenerTest : public testing::Test {
protected:
    // The factor is shared by the whole program, so it is put back for the tests that follow.
    ~TweenerTest() override { GameUtils::slowMoFactor = 1.f; }

    /// How many updates of 16 ms it takes until the condition holds.
    int updatesUntil(const std::function<bool()>& condition)
    {
        int updates = 0;
        // The condition is tested before the first update, so one that already holds gives 0. The
        // limit turns a condition that is never met into a wrong count instead of an endless loop.
        for (; !condition() && updates < 1000; ++updates)
            runner.update(16.f);
        return updates;
    }

    Tweener runner;
    Thing thing;
};

TEST(EasingTest, CurvesAgreeWithThePublishedEquations)
{
    // In at 1/4, out at 1/4, in-out at 1/4 and at 7/10.
    const std::vector<std::pair<Ease, std::array<float, 4>>> curves = {
        {Ease::Linear, {0.25f, 0.25f, 0.25f, 0.7f}},
        {Ease::SineIn, {0.07612f, 0.38268f, 0.14645f, 0.79389f}},
        {Ease::QuintIn, {0.00098f, 0.76270f, 0.01563f, 0.96112f}},
        {Ease::QuartIn, {0.00391f, 0.68359f, 0.03125f, 0.93520f}},
        {Ease::QuadIn, {0.0625f, 0.4375f, 0.125f, 0.82f}},
        {Ease::ExpoIn, {0.00552f, 0.82322f, 0.01563f, 0.96875f}},
        {Ease::ElasticIn, {-0.00552f, 0.91161f, 0.01197f, 0.97606f}},
        {Ease::CubicIn, {0.01563f, 0.57813f, 0.0625f, 0.892f}},
        {Ease::CircIn, {0.03175f, 0.66144f, 0.06699f, 0.9f}},
        {Ease::BounceIn, {0.02734f, 0.47266f, 0.11719f, 0.955f}},
        {Ease::BackIn, {-0.06414f, 0.81741f, -0.09968f, 1.07883f}},
    };
    for (const auto& [ease, expected] : curves) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Start, change and duration are far from 0 and 1, so a curve that mishandles any of them
        // shows up. Linear at 0.25 runs at 50 of 200 ms and gives 9, and (9 - 10) / -4 is 0.25
        // again.
        const auto at = [transition = transitionOf(ease)](Equation equation, float t) {
            return (Tweener::runEquation(transition, equation, t * 200.f, 10.f, -4.f, 200.f) - 10.f) / -4.f;
        };
        const std::array actual = {at(Equation::In, 0.25f), at(Equation::Out, 0.25f), at(Equation::InOut, 0.25f),
                                   at(Equation::InOut, 0.7f)};
        EXPECT_THAT(actual, Pointwise(FloatNear(1e-4f), expected));
        // Back and Elastic leave the range from 0 to 1 on the way, but they too must meet both
        // ends.
        for (const Equation equation : {Equation::In, Equation::Out, Equation::InOut}) {
            EXPECT_NEAR(at(equation, 0.f), 0.f, 1e-5f);
            EXPECT_NEAR(at(equation, 1.f), 1.f, 1e-5f);
        }
    }
    // The expected answer is a plain 0, not the start value of 10.
    EXPECT_EQ(Tweener::runEquation(4, 3, 50.f, 10.f, 5.f, 100.f), 0.f);
}

TEST_F(TweenerTest, ATweenStartsThirtyMillisecondsInAndEndsExactly)
{
    int completions = 0;
    animate(&thing, 300, Ease::ElasticOut).to(thing.x, 0.1f).then([&] { ++completions; });

    // 30 + 16 * 16 is 286, short of 300, and the 17th update reaches 302. The value must then
    // equal the target exactly, without a rounding error from the curve.
    EXPECT_EQ(updatesUntil([&] { return !runner.hasTweensOf(&thing); }), 17);
    EXPECT_EQ(thing.x, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, ADelayEndsOneUpdateBeforeTheMotionBegins)
{
    bool waited = false;
    animate(&thing, 160).to(thing.x, 10.f).after(100).onDelayEnd([&] { waited = true; });

    // The head start counts towards the delay: after four updates 94 ms have passed, after five
    // 110.
    EXPECT_EQ(updatesUntil([&] { return waited; }), 5);
    EXPECT_EQ(thing.x, 0.f);
    // The 10 ms beyond the delay are not carried over, and the motion gets no head start of its
    // own: 16 of 160 ms gives 1 out of 10.
    runner.update(16.f);
    EXPECT_FLOAT_EQ(thing.x, 1.f);
}

TEST_F(TweenerTest, SlowMotionSlowsAllButRealTimeTweens)
{
    GameUtils::slowMoFactor = 2.f;
    animate(&thing, 1000).to(thing.x, 1000.f);
    animate(&thing, 1000).to(thing.y, 1000.f).inRealTime();
    runner.update(100.f);

    // A factor of 2 halves the step but not the head start, so x is at 30 + 50 and y, in real
    // time, at 30 + 100.
    EXPECT_FLOAT_EQ(thing.x, 80.f);
    EXPECT_FLOAT_EQ(thing.y, 130.f);
}

TEST_F(TweenerTest, KillingByOwnerOrByPropertyLeavesTheValueAndSkipsTheCallback)
{
    Thing other;
    float unowned = 0.f;
    animate(&thing, 100).to(thing.x, 1.f).then([] { FAIL(); });
    animate(&other, 100).to(other.x, 1.f).then([] { FAIL(); });
    animate(&other, 100).to(other.y, 1.f);
    animate({}, 100).to(unowned, 1.f);

    // The first call kills by owner and the second by property, which must spare other.y. The null
    // owner must not match the tween that was added without one.
    runner.killTweensOf(&thing);
    runner.killTweensOf(&other.x);
    runner.killTweensOf(static_cast<Thing*>(nullptr));
    runner.update(100.f);

    EXPECT_THAT((std::array{thing.x, other.x, other.y, unowned}), ElementsAre(0.f, 0.f, 1.f, 1.f));
}

TEST_F(TweenerTest, TweensKilledOrAddedByACallbackStillTakeThatUpdatesStep)
{
    // This tween ends in the first update, and its callback kills the tween of x and adds one of y
    // in the middle of that update.
    animate(&thing, 10).then([&] {
        runner.killTweensOf(&thing);
        animate(&thing, 100).to(thing.y, 100.f);
    });
    animate(&thing, 100).to(thing.x, 100.f);

    runner.update(10.f);
    // Both are at 30 + 10: x still takes the step it was due, and y takes part at once. In the
    // next update x stays put and only y moves on.
    EXPECT_THAT((std::array{thing.x, thing.y}), ElementsAre(40.f, 40.f));
    runner.update(10.f);
    EXPECT_THAT((std::array{thing.x, thing.y}), ElementsAre(40.f, 50.f));
}

TEST_F(TweenerTest, ATweenWhoseOwnerIsDestroyedNeverWritesOrCallsBack)
{
    std::optional<Thing> doomed(std::in_place);
    // emplace destroys the old Thing and builds the new one in the same storage, so comparing
    // addresses cannot tell them apart.
    animate(&thing, 10).then([&] { doomed.emplace(); }); // Another object, at the same address.
    animate(&*doomed, 10).to(doomed->x, 1.f).then([] { FAIL(); });
    // The tween above would be in motion and this one is still in its delay, so both states are
    // covered.
    animate(&*doomed, 10).to(doomed->y, 1.f).after(1).onDelayEnd([] { FAIL(); });

    runner.update(16.f);
    runner.update(16.f);

    EXPECT_THAT((std::array{doomed->x, doomed->y}), ElementsAre(0.f, 0.f));
    EXPECT_FALSE(runner.hasTweensOf(&*doomed));
}

TEST_F(TweenerTest, ARepeatingTweenGoesBackAndForthFromTheValueItFoundWhenAdded)
{
    TweenerParam pulse(&thing, 100.f, Transition::Linear, Equation::In);
    pulse.addProperty(&thing.x, 110.f);
    // A null property has to be ignored.
    pulse.addProperty(nullptr, 1.f);
    pulse.reverse = true;
    pulse.repeat = 1;
    // Set after addProperty and before addTween, which shows when the start value is read.
    thing.x = 10.f;
    runner.addTween(pulse);

    std::vector<float> seen;
    // The first step reaches 50 of 100 ms, so 60, and the second ends the way out at 110. The
    // third is 25 ms into the way back, at 85, and the 75 ms that follow complete it.
    for (const float ms : {20.f, 50.f, 25.f}) {
        runner.update(ms);
        seen.push_back(thing.x);
    }
    EXPECT_THAT(seen, ElementsAre(60.f, 110.f, 85.f));
    runner.update(75.f);
    EXPECT_FALSE(runner.hasTweensOf(&thing));
}

} // namespace
