/*
 * Computes a jump's height and sideways drift from the time since it started. The timings scale
 * with jumpTimeScale, except the fall's, which follows averageJumpUpTime. The owner sets the
 * fields before the first advance().
 */
#include "objects/character/JumpCurve.h"

#include "LevelScene.h"
#include "tween/Animate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TEMPO = LevelScene::JUMP_TIME_FACTOR;
/// A swipe's jump keeps rising for this multiple of its time to the wall.
constexpr float SWIPE_RISE_STRETCH = 1.35f;
constexpr float SWIPE_RISE_HEIGHT = 1.07f;
/// The fall covers this many screen heights in its nominal duration, and goes on past them.
constexpr float FALL_SCREENS = 1.5f;

} // namespace

float JumpCurve::riseTime(float timeScale)
{
    return TEMPO * 0.6545f * timeScale;
}

float JumpCurve::timeScaleFor(float heightFactor, float complexity, float weight)
{
    // A height of 0.5 gives a root of 1, and 0.32 gives 0.8. The height must not be negative.
    return std::sqrt(2 * heightFactor) * complexity * weight;
}

float JumpCurve::getSwipeMoveTime() const
{
    return TEMPO * 0.104f * jumpTimeScale * 2 * 0.9f;
}

float JumpCurve::getSwipeReturnTime() const
{
    return getSwipeMoveTime() + TEMPO * 1.6f * jumpTimeScale * 1.5f * 1.3f * 1.2f * 1.1f;
}

float JumpCurve::upTime() const
{
    return tapJump ? getMaxJumpUpTime() : getSwipeMoveTime() * SWIPE_RISE_STRETCH;
}

float JumpCurve::fallDuration() const
{
    return averageJumpUpTime * 0.96f * 1.5f * 1.15f;
}

float JumpCurve::advance(float dt, float screenHeight)
{
    jumpTime += dt;
    const float height = screenHeight * jumpFactor;
    // The fall starts from the peak really reached, so the height does not leap. Halfway through
    // its duration it has dropped 1/8 of 1.5 screens.
    if (!isRising())
        return jumpBaseY + ease(Ease::CubicIn, jumpTime - upTime(), height * jumpPeak, -FALL_SCREENS * screenHeight,
                                fallDuration());

    // A swipe leaves its rise at 1/1.35 of the easing, where it has reached about 0.998 of the
    // height.
    const float risen = tapJump ? ease(Ease::CubicOut, jumpTime, 0, 1, upTime())
                                : ease(Ease::QuadOut, jumpTime, 0, SWIPE_RISE_HEIGHT, upTime() * SWIPE_RISE_STRETCH);
    jumpPeak = std::max(jumpPeak, risen);
    return jumpBaseY + height * risen;
}

float JumpCurve::driftX() const
{
    return ease(Ease::Linear, jumpTime, startX, targetX - startX, upTime() + fallDuration());
}
