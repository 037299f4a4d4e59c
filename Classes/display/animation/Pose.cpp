/*
 * Writes a layer's described state onto an engine node, either exactly as one frame has it or part
 * of the way toward the next. Both paths negate y, because frames count it downward. Blending
 * falls back to the plain frame whenever the two frames cannot be mixed.
 */
#include "display/animation/Pose.h"

#include "display/animation/AnimatedNode.h"
#include "utils/GameUtils.h"

#include <cmath>

namespace {

constexpr float OPAQUE_PERCENT = 100.f;
/// Scales this large and of opposite signs are a flip, which must not pass through zero.
constexpr float FLIP_PRODUCT = -1000.f;

float opacityOf(float percent)
{
    return percent * 255.f / OPAQUE_PERCENT;
}

float mix(float from, float to, float t)
{
    return from + t * (to - from);
}

void blendAngles(engine::Node& node, const FrameData& from, const FrameData& to, float t)
{
    // Angles go through lerpAngle instead of the plain mix. With angle blending off, the start
    // frame's angle holds until the next frame.
    const auto turn = [&](float a, float b) { return from.noAngleInterpolation ? a : GameUtils::lerpAngle(a, b, t); };
    // The start frame alone decides between skew and rotation. When the target has no skew, its
    // getters return the rotation, so both axes still have an angle to turn toward.
    if (from.hasSkew)
        node.setRotationSkew(turn(from.getSkewX(), to.getSkewX()), turn(from.getSkewY(), to.getSkewY()));
    else
        node.setRotation(turn(from.rotation, to.rotation));
}

} // namespace

void Pose::apply(engine::Node& node, AnimatedNode* animated, const FrameData& frame)
{
    node.setVisible(frame.visible);
    // A hidden node keeps its former position, scale and angles.
    if (!frame.visible)
        return;

    if (animated)
        animated->setAlphaMultiplier(frame.alpha / OPAQUE_PERCENT);
    node.setOpacity(opacityOf(frame.alpha));
    node.setPosition(frame.x, -frame.y);
    node.setScale(frame.scaleX, frame.scaleY);
    if (frame.hasSkew)
        node.setRotationSkew(frame.getSkewX(), frame.getSkewY());
    else
        node.setRotation(frame.rotation);
}

void Pose::blend(engine::Node& node, AnimatedNode* animated, const FrameData& from, const FrameData& to, float t)
{
    // The start frame then holds for the whole interval, whatever t is.
    if (!from.visible || !to.visible || from.noInterpolation) {
        apply(node, animated, from);
        return;
    }

    node.setVisible(true);
    const float alpha = mix(from.alpha, to.alpha, t);
    if (animated)
        animated->setAlphaMultiplier(alpha / OPAQUE_PERCENT);
    else
        node.setOpacity(std::abs(alpha - OPAQUE_PERCENT) < 0.01f ? 255.f : opacityOf(alpha));

    node.setPosition(mix(from.x, to.x, t), -mix(from.y, to.y, t));
    // From 100 to -100 the product is -10000, so the horizontal scale stays at 100 until the next
    // frame instead of shrinking through 0. The vertical scale is mixed regardless.
    const bool flips = from.scaleX * to.scaleX <= FLIP_PRODUCT;
    node.setScale(flips ? from.scaleX : mix(from.scaleX, to.scaleX, t), mix(from.scaleY, to.scaleY, t));
    blendAngles(node, from, to, t);
}
