/*
 * Checks the bounds of a turned and moved rectangle, and the overlap test between two polygons.
 * The shapes are placed with update and turned with rotate before each question, and later checks
 * build on the earlier turns.
 */
#include "objects/physics/Collision.h"

#include "objects/physics/vPolygon.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

TEST(CollisionTest, BoundsFollowTheTurnAndThePosition)
{
    vRectangle plank = vRectangle::fromTopLeftCorner({0, 2}, 10, 2);
    // A quarter turn takes x 0..10, y 0..2 to x -2..0, y 0..10; the position then adds 100 and 50.
    plank.rotate(0.f, 1.f, 0.f);
    plank.update(100, 50);

    EXPECT_THAT(plank.getBounds(), testing::FieldsAre(98, 100, 50, 60));
    EXPECT_TRUE(plank.testPointAABB({99, 55}));
    // The right edge itself does not count as inside.
    EXPECT_FALSE(plank.testPointAABB({100, 55}));
}

TEST(CollisionTest, FindsTheShortestWayApartAndGapsThatTheBoxesHide)
{
    vRectangle big({0, 0}, 10, 10);
    vRectangle small({0, 0}, 2, 2);

    // These sizes reach out from the centre both ways: big ends at 10 and small begins at 11 - 2 =
    // 9, so they overlap by 1.
    small.update(11, 3);
    const CollisionData touching = Collision::checkPolygonsForSAT(&big, &small, true).value();
    EXPECT_EQ(touching.first, &small);
    EXPECT_FLOAT_EQ(touching.overlap, 1.f);
    EXPECT_FLOAT_EQ(std::abs(touching.axis.x), 1.f);
    EXPECT_FALSE(touching.contained);

    small.update(3, 3);
    EXPECT_TRUE(Collision::checkPolygonsForSAT(&big, &small, false).value().contained);

    big.rotate(std::numbers::pi_v<float> / 4);
    // The boxes still overlap, but along the diagonal small begins at about 15.6 - 2.8 = 12.7,
    // beyond big's side at 10.
    small.update(11, 11);
    EXPECT_TRUE(Collision::checkSAP(big, small));
    EXPECT_FALSE(Collision::checkPolygonsForSAT(&big, &small, false));
    EXPECT_FALSE(Collision::checkPolygonsForSAT(&big, nullptr, false));
}

} // namespace
