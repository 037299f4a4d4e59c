#pragma once

/// The path of one jump: a quick rise, then a fall that never ends. It holds the timing formulas on which the
/// rhythm of the game rests. Times are in slowed seconds.
struct JumpCurve {
    /// How long the rise of a tap jump takes with this time scale.
    [[nodiscard]] static float riseTime(float timeScale);
    /// The unit of all timings, for a jump of this fraction of the screen's height.
    [[nodiscard]] static float timeScaleFor(float heightFactor, float complexity, float weight);

    [[nodiscard]] float getMaxJumpUpTime() const { return riseTime(jumpTimeScale); }
    /// From the start of a swipe to the wall.
    [[nodiscard]] float getSwipeMoveTime() const;
    /// From the start of a swipe until it is back in the middle.
    [[nodiscard]] float getSwipeReturnTime() const;

    /// Moves on and returns the new height.
    float advance(float dt, float screenHeight);
    [[nodiscard]] bool isRising() const { return jumpTime < upTime(); }
    /// Where the sideways drift stands now.
    [[nodiscard]] float driftX() const;

    float jumpFactor = 0; ///< The height, as a fraction of the screen's.
    float jumpTimeScale = 0;
    float averageJumpUpTime = 0; ///< The fall's pace follows from this.
    float jumpBaseY = 0;
    float jumpTime = 0;
    float jumpPeak = 0; ///< The largest fraction of the height reached so far.
    float startX = 0;
    float targetX = 0;
    bool tapJump = true; ///< False for the jump that starts a swipe.

private:
    [[nodiscard]] float upTime() const;
    [[nodiscard]] float fallDuration() const;
};
