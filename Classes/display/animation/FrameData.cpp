/*
 * Supplies the shared empty frame, the test for a meaningful skew, and a copy that drops the
 * interpolation flags.
 */
#include "display/animation/FrameData.h"

#include <cmath>

const FrameData& FrameData::getEmpty()
{
    // One constant serves all callers, so references to it stay valid and can be returned in place
    // of a real frame.
    static constexpr FrameData EMPTY;
    return EMPTY;
}

bool FrameData::isSkewed() const
{
    constexpr float SMALLEST_SKEW = 0.000001f;
    return std::abs(skewX) > SMALLEST_SKEW || std::abs(skewY) > SMALLEST_SKEW;
}

FrameData FrameData::clone() const
{
    FrameData copy = *this;
    copy.hasSkew = hasSkew && isSkewed();
    copy.noInterpolation = false;
    copy.noAngleInterpolation = false;
    return copy;
}
