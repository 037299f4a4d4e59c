// The result screen at the three window sizes. Its panels are designed for a 640 x 960 screen, where the tilted photo
// reaches past the right edge and the mini leaderboard past the left one; on any other screen they keep to it as well
// as there.

#include "AppScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/result/ResultMenu.h"
#include "objects/EndAnimation.h"
#include "support/ScreenFixture.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <array>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Measured on a 640 x 960 screen.
constexpr float PHOTO_REACH_RIGHT = 743;
constexpr float BOARD_BELOW_TOP = 55;
constexpr float PHOTO_BELOW_TOP = 11;
// Where the frame's picture leaves its window open and where its paper begins, in the frame's own units.
constexpr Vec2 FRAME_WINDOW_UPPER_LEFT{26, 337};
constexpr float FRAME_WINDOW_WIDTH = 268;
constexpr float FRAME_PAPER_LEFT = 12;
// On a 640 x 960 screen the box reaches 61.7 units past the paper, which shows a hoof.
constexpr float CHARACTER_PAST_PHOTOS_LEFT_EDGE = 62;

class ResultLayoutTest : public ScreenFixture, public testing::WithParamInterface<PixelSize> {
protected:
    ResultLayoutTest() { windowSize = GetParam(); }

    [[nodiscard]] const Node& photoFrame() const
    {
        const Node* frame = findFrame("photo.png");
        EXPECT_NE(frame, nullptr);
        return *frame;
    }

    /// The corners of the tilted photo, on the screen.
    [[nodiscard]] std::array<Vec2, 4> photoCorners() const
    {
        const Node& frame = photoFrame();
        const Size size = frame.getContentSize();
        return {frame.convertToWorldSpace({0, 0}), frame.convertToWorldSpace({size.width, 0}),
                frame.convertToWorldSpace({0, size.height}), frame.convertToWorldSpace({size.width, size.height})};
    }

    /// The window in the frame through which the snapshot shows, on the screen: its upper left and upper right corners.
    [[nodiscard]] std::array<Vec2, 2> windowTop() const
    {
        const Node& frame = photoFrame();
        return {frame.convertToWorldSpace(FRAME_WINDOW_UPPER_LEFT),
                frame.convertToWorldSpace(FRAME_WINDOW_UPPER_LEFT + Vec2{FRAME_WINDOW_WIDTH, 0})};
    }

    /// The end rock holds a copy of the character, which must not show a second time beside the photo.
    void expectCaughtCharacterBehindPhoto(const char* phase) const
    {
        ASSERT_NE(EndAnimation::instance, nullptr);
        const Vec2 character = NodeSearch::boundsOnScreen(*EndAnimation::instance->rock->getPart("Sheep")).center();
        const Node& frame = photoFrame();
        const Vec2 onPhoto = frame.convertToNodeSpace(character);
        EXPECT_TRUE((Rect{0, 0, frame.getContentSize().width, frame.getContentSize().height}.contains(onPhoto)))
            << phase << ": the character on the rock stands at " << character.x << ", " << character.y;
        if (ResultMenu::instance->isInCorner()) {
            EXPECT_LE(characterPastPhotosLeftEdge(), CHARACTER_PAST_PHOTOS_LEFT_EDGE) << phase;
        }
    }

    /// How far, on the screen, the box of the rock's character reaches out past the left edge of the photo's paper.
    [[nodiscard]] float characterPastPhotosLeftEdge() const
    {
        const Node& frame = photoFrame();
        const Rect box = NodeSearch::boundsOnScreen(*EndAnimation::instance->rock->getPart("Sheep"));
        const float leftmost = frame.getTransformToWorld().inverse().apply(box).x;
        const float frameScale = frame.convertToWorldSpace({0, 0}).distanceTo(frame.convertToWorldSpace({1, 0}));
        return (FRAME_PAPER_LEFT - leftmost) * frameScale;
    }

    void expectPanelsOnScreen(const char* phase) const
    {
        const std::array<Vec2, 4> corners = photoCorners();
        const float right = std::ranges::max(corners, {}, &Vec2::x).x;
        EXPECT_LE(right, PHOTO_REACH_RIGHT) << phase;
        // The upper left corner shows below the top. The frame's upper right one reaches past the top of a 960 high
        // screen and shows on a taller one.
        const Vec2 upperLeft = corners[2];
        EXPECT_LE(upperLeft.y, GameUtils::screenHeight - PHOTO_BELOW_TOP * std::min(GameUtils::screenFactor, 1.f))
            << phase;
        expectPictureLeavesTheTopOnlyUnderTheSplash(phase);
    }

    /// Where the frame's window rises past the top of the screen, the praise's splash covers it.
    void expectPictureLeavesTheTopOnlyUnderTheSplash(const char* phase) const
    {
        const auto [upperLeft, upperRight] = windowTop();
        const float top = GameUtils::screenHeight;
        if (upperRight.y <= top)
            return;
        const Node* splash = findFrame("blood corner.png");
        ASSERT_NE(splash, nullptr) << phase;
        const float leavesAt =
            upperLeft.x + (top - upperLeft.y) * (upperRight.x - upperLeft.x) / (upperRight.y - upperLeft.y);
        EXPECT_GE(leavesAt, NodeSearch::boundsOnScreen(*splash).x) << phase;
    }
};

TEST_P(ResultLayoutTest, ThePhotoAndTheBoardKeepToTheScreenAndHideTheRocksCharacter)
{
    for (const auto style : {ScriptedPlayer::Style::Idle, ScriptedPlayer::Style::Frantic}) {
        SCOPED_TRACE(style == ScriptedPlayer::Style::Idle ? "fallen" : "flown too high");
        boot();
        advanceClock(7h);
        openRun();
        playToResult(style);
        runFor(1);
        expectPanelsOnScreen("dropped in");
        expectCaughtCharacterBehindPhoto("dropped in");

        skipToButtons();
        runFor(2.5f);
        expectPanelsOnScreen("in the corner");
        expectCaughtCharacterBehindPhoto("in the corner");

        const Node* board = findFrame("result score.png");
        ASSERT_NE(board, nullptr);
        EXPECT_GE(GameUtils::screenHeight - NodeSearch::boundsOnScreen(*board).top(), BOARD_BELOW_TOP)
            << "the HUD's coin counter stands above it";

        const Rect gift = NodeSearch::boundsOnScreen(*findFrame("wheel button.png"));
        const Rect home = NodeSearch::boundsOnScreen(*findFrame("Button menue.png"));
        EXPECT_TRUE(gift.intersected(home).isEmpty()) << "the free spin beside the home button";
        shutDown();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ResultLayoutTest,
                         testing::Values(PixelSize{640, 960}, PixelSize{720, 1560}, PixelSize{480, 640}),
                         [](const auto& test) { return std::to_string(test.param.width); });

} // namespace
