/*
 * Feeds touches to a tap recogniser and a drag recogniser that sit together on the root scene, and
 * checks what each reports. Taps are collected by a callback into a list, while the drag is asked
 * for its state after each touch.
 */
#include "AppScene.h"
#include "display/gestures/SpeedGestureRecognizer.h"
#include "display/gestures/TapGestureRecognizer.h"
#include "support/GameFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The two recognisers on the root scene, during the splash, when nothing else takes touches.
class GestureTest : public QuickGameFixture {
protected:
    void SetUp() override
    {
        // Goes no further than the launch, since later screens would compete for the touches.
        launch();
        AppScene::instance->addChild(TapGestureRecognizer::create())->setTarget([this](const TapGesture& tap) {
            taps.push_back(tap.location);
        });
        drag = AppScene::instance->addChild(SpeedGestureRecognizer::create());
    }

    std::vector<Vec2> taps;
    SpeedGestureRecognizer* drag = nullptr;
};

TEST_F(GestureTest, ATapIsLiftedNearItsStartWhereverItWentMeanwhile)
{
    touchDown({100, 100});
    // Lifted 21 units away, which is too far; the 20 units further down are still a tap. A touch
    // that starts off the screen, at x = -5, never counts.
    touchUp({121, 100});
    touchDown({-5, 100});
    touchUp({-5, 100});
    EXPECT_THAT(taps, IsEmpty());

    touchDown({100, 100});
    touchMove({400, 400});
    touchUp({100, 120});
    // The tap is reported where the finger went down, not where it was lifted.
    EXPECT_THAT(taps, ElementsAre(Vec2{100, 100}));
}

TEST_F(GestureTest, ADragActivatesOneMoveLateAndStaysActivated)
{
    touchDown({300, 500});
    touchMove({250, 500});
    // The first move already covers 50 units, but it only takes effect at the next one.
    EXPECT_FALSE(drag->getSample().swipe);

    touchMove({300, 500});
    EXPECT_THAT(drag->getSample(), testing::FieldsAre(true, true, testing::_, 50.f, false, 1, 300.f, 500.f));
    // The side still follows the first move to the left, although the last one went right.
    EXPECT_EQ(drag->getSide(), -1);

    touchMove({301, 500});
    EXPECT_TRUE(drag->getSample().swipe);
    // A move of one unit is below the threshold, but the drag stays a swipe until the finger is
    // lifted.
    EXPECT_FALSE(drag->getSample().beyondThreshold);

    touchUp({301, 500});
    EXPECT_FALSE(drag->isTracking());
    touchDown({300, 500});
    EXPECT_FALSE(drag->getSample().swipe);
    // The id has reached 3 by the second drag, so it must not be read as the number of drags.
    EXPECT_EQ(drag->getGestureId(), 3);
}

TEST_F(GestureTest, TheHeadingIsSmoothedTheShortWayRound)
{
    touchDown({300, 500});
    // The first heading is taken as it is. Later ones cover 60 percent of the turn: from 270
    // towards 360 gives 270 + 54 = 324, and from there towards 450 gives 399.6, shown as 39.6.
    const std::vector<std::pair<Vec2, float>> headingAt = {
        {{290, 500}, -90.f}, {{280, 500}, 270.f}, {{280, 510}, 324.f}, {{290, 510}, 39.6f}};
    for (const auto& [point, heading] : headingAt) {
        touchMove(point);
        EXPECT_NEAR(drag->getHeading(), heading, 0.01f);
    }
}

TEST_F(GestureTest, ASecondFingerEndsTheDragAndStartsNoneOfItsOwn)
{
    touchDown({300, 500});
    touchDown({100, 100}, 1);
    for (const float x : {400.f, 500.f}) {
        touchMove({x, 500});
        touchMove({x, 100}, 1);
    }
    // Neither finger may carry on the drag, however far both move.
    EXPECT_FALSE(drag->isTracking());
    EXPECT_FALSE(drag->isActivated());

    touchUp({500, 100}, 1);
    touchUp({500, 500});
    // Tracking resumes only with a fresh touch, here after both fingers are up.
    touchDown({300, 500});
    EXPECT_TRUE(drag->isTracking());
}

} // namespace
