/*
 * Checks that the picture written for sharing is the part of the level that the result photo
 * shows. A test paints a marker into the level before the run ends, shares through the dialog, and
 * then compares the saved file with the expected crop and with a capture of the screen. The
 * remaining tests cover a picture that cannot be written and sharing without a login. The order
 * matters: the marker has to be there before the photo is taken, and the screen is captured before
 * the share dialog covers it.
 */
#include "display/gui/result/ResultPhoto.h"
#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/result/TwitterMenu.h"
#include "engine/core/Files.h"
#include "engine/scene/DrawNode.h"
#include "objects/character/SheepObject.h"
#include "support/PlantedLinks.h"
#include "support/ScreenFixture.h"

using namespace engine;

namespace {

constexpr Color MARKER{255, 0, 255};

class ResultPhotoTest : public ScreenFixture {
protected:
    // At this size a unit of the scene is a pixel of the capture, which the comparison below
    // relies on.
    ResultPhotoTest() { windowSize = {640, 960}; }

    [[nodiscard]] std::filesystem::path picturePath() const { return dataFolder() / "screenshot.png"; }

    // Needs the share buttons on the screen. The notice must last no longer than one step, after
    // which callers look at the file and at the requests.
    void tweet()
    {
        tapFrame("share twitter.png");
        tapFrame("button yes.png");
        EXPECT_TRUE(showsText("Sharing results..."));
        step();
        EXPECT_FALSE(showsText("Sharing results..."));
    }

    /// Paints a small square into the level, above everything but the HUD's result screen.
    static void mark(Vec2 centre)
    {
        LevelScene::instance->addChild(DrawNode::create(), 63'000)
            ->drawSolidRect(centre - Vec2{20, 20}, centre + Vec2{20, 20}, MARKER);
    }

    /// Shares the photo and checks that the file holds the crop, upright, and is what the frame shows.
    void expectSavedPicture(const Rect& crop, Vec2 marker)
    {
        runFor(1);
        const Image screen = screenshot("photo");
        const Vec2 photoCentre = NodeSearch::ofType<ResultPhoto>(*AppScene::instance).at(0)->convertToWorldSpace({});
        tweet();
        const std::optional<Image> saved = Image::decode(readFile(picturePath()).value_or(""));
        ASSERT_TRUE(saved);
        const auto [width, height] = saved->getSize();
        ASSERT_EQ(Size(width, height), crop.size());

        // Scene heights grow upwards and picture rows downwards, hence the subtraction from the
        // top. With the crop {74, 215, 492, 511}, whose top is 726, the point {110, 690} falls on
        // column 36 and row 36.
        const auto savedAt = [&](Vec2 point) {
            return saved->at(static_cast<int>(point.x - crop.x), static_cast<int>(crop.top() - point.y));
        };
        // The level may have been shaking by a few units.
        EXPECT_EQ(savedAt(marker + Vec2{7, 7}), MARKER);
        // The square reaches 20 units from its centre, so probing 7 units out leaves 13 for the
        // shaking. The probe 34 units above must miss it.
        EXPECT_EQ(savedAt(marker - Vec2{7, 7}), MARKER);
        EXPECT_NE(savedAt(marker + Vec2{0, 34}), MARKER);

        // Away from its edges the frame lays nothing over the picture, which only lies between pixels.
        const int left = static_cast<int>(std::lround(photoCentre.x - crop.width / 2));
        // Turns the photo's centre into the capture's row for the picture's top, again counted
        // from above.
        const int top = static_cast<int>(std::lround(960 - photoCentre.y - crop.height / 2));
        double difference = 0;
        for (int y = 150; y < 350; ++y) {
            for (int x = 150; x < 350; ++x)
                difference += std::abs(saved->at(x, y).g - screen.at(left + x, top + y).g);
        }
        // The mean difference in green for a pixel of the middle 200 by 200 block.
        EXPECT_LT(difference / (200 * 200), 10);
    }
};

TEST_F(ResultPhotoTest, AHitIsPhotographedWhereItHappened)
{
    PlantedLinks links;
    // The suffix is appended to a temporary path, so the links stand at screenshot.png.tmp. They
    // must be there before the picture is saved.
    links.plantAt(picturePath() += ".tmp");
    startRun();
    ASSERT_TRUE(runUntil([] { return sheep().isFalling() && sheep().y < 600; }));
    // Below the character, which falls on towards it while the hit slows the game down.
    const Vec2 marker{320, sheep().y - 120};
    mark(marker);
    SheepObject::instance->die(SheepDieReason::ObstacleHit, SheepSwipeDirection::Left);
    ASSERT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }));

    Vec2 offset;
    const Rect crop = ResultMenu::getScreenshotRect(true, nullptr, offset);
    ASSERT_TRUE(crop.contains(marker));
    // The crop may have been pushed back onto the screen, and the offset makes up for that: added
    // to the centre, it gives the place of the hit.
    EXPECT_LT((crop.center() + offset).distanceTo(SheepObject::instance->screenshotPos), 1);
    expectSavedPicture(crop, marker);
    EXPECT_TRUE(links.areUntouched());
}

TEST_F(ResultPhotoTest, AFallIsStagedInTheMiddleOfTheShaft)
{
    openRun();
    // Lies 36 units inside the left and top edges of the crop expected below, so a mirrored
    // picture would not pass.
    const Vec2 marker{110, 690};
    mark(marker);
    fallWithScore(12);
    expectSavedPicture({74, 215, 492, 511}, marker);

    ASSERT_EQ(host.share.requests.size(), 1U);
    EXPECT_EQ(host.share.requests[0].image, picturePath());
    EXPECT_THAT(host.share.requests[0].text,
                testing::StartsWith("I've just scored 12 points in the #Brackenfold game!"));
    EXPECT_TRUE(MenuManager::instance->twitterMenu->getIsNotActive());
}

TEST_F(ResultPhotoTest, NothingIsSharedWhenThePictureCannotBeSaved)
{
    // Makes a folder with something in it out of the picture's own path, so no file can take that
    // place.
    std::filesystem::create_directories(picturePath() / "in the way");
    fallWithScore(3);
    runFor(1);
    tweet();
    EXPECT_TRUE(host.share.requests.empty());
}

TEST_F(ResultPhotoTest, SharingWithFriendsAsksForALoginFirst)
{
    fallWithScore(3);
    runFor(1);
    tapFrame("share facebook.png");
    step(3);
    EXPECT_EQ(host.social.loginRequests, 1);
    EXPECT_TRUE(host.social.shares.empty());
}

} // namespace
