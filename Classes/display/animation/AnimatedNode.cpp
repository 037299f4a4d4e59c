// Playback. The parts are built and handled in AnimatedNodeParts.cpp.

#include "display/animation/AnimatedNode.h"

#include "LevelScene.h"
#include "display/animation/Pose.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// Ahead of ordinary nodes, so that the game sees this frame's poses.
constexpr int UPDATE_PRIORITY = -1'000'000;
// A longer frame counts as only two design frames, so after a hitch the animation runs late
// instead of rushing through many frames at once.
constexpr float LONGEST_STEP = 2.f / GameUtils::DESIGN_FPS;
constexpr float EPSILON = 0.00001f;

/// The frame that a layer is moving toward: its own, or that of a connected layer which takes over from it.
const FrameData& destinationOf(const LayerData& layer, int frame)
{
    // A hidden frame gives way to the first connected layer that is visible there, in the order of
    // connectedLayers. If none is, the layer's own hidden frame stands.
    if (!layer.getFrame(frame).visible) {
        for (const LayerData* connected : layer.connectedLayers) {
            if (connected->getFrame(frame).visible)
                return connected->getFrame(frame);
        }
    }
    return layer.getFrame(frame);
}

} // namespace

void AnimatedNode::play()
{
    // A node that is already playing keeps its timer, so repeated calls do not hold back the next
    // frame.
    if (!m_playing)
        m_timer = m_frameDelay;
    m_playing = true;
}

void AnimatedNode::stop()
{
    m_playing = false;
    // A full timer makes frameFraction() 0, so a stopped node reports a whole number from
    // getFloatFrame().
    m_timer = m_frameDelay;
}

void AnimatedNode::gotoAndPlay(int frame, bool resetTimer)
{
    m_frameChanged = true;
    // Playing has to be on before the actions are checked below, because check() ignores a stopped
    // node.
    play();
    // Negative frames become 0 and large ones wrap: with 10 frames, 12 leads to 2.
    m_currentFrame = std::max(frame, 0) % m_frameCount;
    if (resetTimer)
        m_timer = m_frameDelay;

    for (const Part& part : m_parts) {
        if (part.node)
            Pose::apply(*part.node, part.animated, part.layer->getFrame(m_currentFrame));
    }
    updateOwnerVisibility();
    applyAlphaMultipliers();

    const Ref<Node> keepAlive(this); // An action's callback may remove the node.
    const int reached = m_currentFrame;
    // The loop ends once an action has moved the node, since the nested call has already checked
    // the actions of the new frame. The index and the fresh size allow a callback to add actions.
    for (size_t i = 0; i < m_actions.size() && m_currentFrame == reached; ++i)
        m_actions[i].check();
}

void AnimatedNode::gotoAndStop(int frame)
{
    const Ref<Node> keepAlive(this);
    // Going through gotoAndPlay() applies the poses and runs the frame's actions. If one of them
    // jumps, the node stops where that jump ended.
    gotoAndPlay(frame);
    stop();
}

void AnimatedNode::nextFrame()
{
    if (m_playing)
        gotoAndPlay(m_currentFrame + 1, true);
    else
        gotoAndStop(m_currentFrame + 1);
}

void AnimatedNode::setRandomFrame()
{
    const int frame = GameUtils::drawModulo(m_frameCount);
    if (m_playing)
        gotoAndPlay(frame);
    else
        gotoAndStop(frame);
}

void AnimatedNode::setRandomChildFrame()
{
    // Works on a copy that holds references, because callbacks run by a jump may add or remove
    // children.
    for (const Ref<Node>& child : std::vector(getChildren())) {
        if (auto* animation = dynamic_cast<AnimatedNode*>(child.get()))
            animation->setRandomFrame();
    }
}

void AnimatedNode::setFrameDelay(float delay, bool resetTimer)
{
    check(delay > 0.f);
    m_frameDelay = delay;
    if (resetTimer)
        m_timer = delay;
}

void AnimatedNode::setSlowable(bool slowable, bool interpolateInSlowMotion)
{
    m_slowable = slowable;
    m_interpolateInSlowMotion = interpolateInSlowMotion;
    // Only parts are reached. The nodes from addChildAnimations() are plain children outside
    // m_parts and keep their own setting.
    for (const Part& part : m_parts) {
        if (part.animated)
            part.animated->setSlowable(slowable, interpolateInSlowMotion);
    }
}

void AnimatedNode::enableInterpolation(bool on)
{
    // Both flags take the value that m_slowable has now, so setSlowable() has to come first;
    // making the node slowable later does not raise them. With `on` false a slowable node stays
    // allowed to blend, but does so only in slow motion.
    m_interpolationAllowed = m_slowable;
    m_interpolationEnabled = on && m_slowable;
    for (const Part& part : m_parts) {
        if (part.animated)
            part.animated->enableInterpolation(on);
    }
}

AnimationAction* AnimatedNode::addAction(int triggerFrame, ActionType type, int targetFrame, float probability)
{
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid.
    return &m_actions.emplace_back(*this, triggerFrame, type, targetFrame, probability);
}

bool AnimatedNode::isOnEmptyFrame() const
{
    // Judged by the frame data, not by the nodes, so the visibility filter has no influence.
    // Switched-off layers do not count, and a node without parts is on an empty frame.
    return std::ranges::none_of(
        m_parts, [this](const Part& part) { return part.node && part.layer->getFrame(m_currentFrame).visible; });
}

void AnimatedNode::scheduleUpdate()
{
    scheduleUpdateWithPriority(UPDATE_PRIORITY);
}

void AnimatedNode::update(float dt)
{
    const Ref<Node> keepAlive(this);
    if (m_playing)
        advance(scaledStep(dt));
    // Asked again because an action during advance() may have stopped the node.
    if (m_playing && shouldBlend())
        blend();
    applyAlphaMultipliers();
}

float AnimatedNode::scaledStep(float dt) const
{
    // A step of 0 leaves the timer alone, so the frame and the blend both stand still.
    if (LevelScene::instance && LevelScene::instance->paused)
        return 0.f;
    // The limit comes before the speed, so a node at speed 4 can still cover eight design frames
    // in one step.
    const float step = std::min(dt, LONGEST_STEP) * m_speed;
    return m_slowable ? step / GameUtils::slowMoFactor : step;
}

void AnimatedNode::advance(float step)
{
    m_timer -= step;
    // Time left over carries on, and no frame is skipped, so actions on frames in between still
    // get their turn. With a delay of 0.1, a timer of 0.02 and a step of 0.25, the timer goes
    // -0.23, -0.13, -0.03, 0.07: three frames.
    while (m_timer <= 0.f) {
        gotoAndPlay(m_currentFrame + 1);
        checkActions();
        m_timer += m_frameDelay;
        // Tested after the actions, so a jump to frame 0 during playback counts as a loop too.
        if (m_currentFrame == 0)
            ++m_loopCount;
        if (m_frameDelay <= 0.f)
            break; // The timer would never catch up.
    }
}

void AnimatedNode::checkActions()
{
    // Counted, not iterated: a callback may add an action.
    for (size_t left = m_actions.size(), i = 0; left > 0; --left)
        m_actions[i++].check();
}

bool AnimatedNode::shouldBlend() const
{
    const bool inSlowMotion = std::abs(GameUtils::slowMoFactor - 1.f) >= EPSILON;
    // Needs both a cause, slow motion or interpolation being on, and a permission, from a slowable
    // node or from m_interpolateInSlowMotion.
    return (inSlowMotion || m_interpolationEnabled) &&
           ((m_interpolationAllowed && m_slowable) || m_interpolateInSlowMotion);
}

std::optional<int> AnimatedNode::frameToBlendToward() const
{
    const int next = (m_currentFrame + 1) % m_frameCount;
    for (const AnimationAction& action : m_actions) {
        // A jump's trigger frame is left as soon as it is reached, so it is no use as a
        // destination. With a jump from 5 to 0, frame 4 blends toward 0 or stays unblended.
        // Stopping actions do not matter here.
        if (action.type == ActionType::GotoAndPlay && action.triggerFrame == next)
            return m_blendTowardJumps ? std::optional(action.targetFrame) : std::nullopt;
    }
    return next;
}

void AnimatedNode::blend()
{
    m_frameChanged = true;
    const std::optional<int> next = frameToBlendToward();
    if (!next)
        return;

    // Grows from 0 to 1 over the frame: a delay of 0.1 with 0.025 left gives 0.75. Each blend
    // starts from the stored frame, not from the last blended pose, so errors do not add up.
    const float t = frameFraction();
    for (const Part& part : m_parts) {
        if (part.node)
            Pose::blend(*part.node, part.animated, part.layer->getFrame(m_currentFrame),
                        destinationOf(*part.layer, *next), t);
    }
    updateOwnerVisibility();
}

void AnimatedNode::updateOwnerVisibility()
{
    if (!m_visibilityFilter)
        return;
    for (const Part& part : m_parts) {
        // Only visible parts are asked about, so the filter can hide a part but never show one.
        if (part.node && part.node->isVisible())
            part.node->setVisible(m_visibilityFilter(*part.node));
    }
}

void AnimatedNode::applyAlphaMultipliers()
{
    if (m_alphaMultiplier == 1.f && m_injectedAlphaMultiplier == 1.f)
        return;

    for (const Part& part : m_parts) {
        if (!part.node)
            continue;
        const FrameData& frame = part.layer->getFrame(m_currentFrame);
        // The frame's alpha is a percentage: a multiplier of 0.5 and a frame alpha of 80 give 0.4,
        // which is an opacity of 102. Parts that are not sprites are just shown or hidden by it.
        const float alpha = m_alphaMultiplier * (part.injected ? m_injectedAlphaMultiplier : 1.f) * frame.alpha / 100.f;
        if (dynamic_cast<Sprite*>(part.node.get()))
            part.node->setOpacity(alpha * 255.f);
        else
            part.node->setVisible(alpha > EPSILON && frame.visible);
        // A nested animation multiplies this into its own parts when it next applies its
        // multipliers.
        if (part.animated)
            part.animated->setAlphaMultiplier(alpha);
    }
}
