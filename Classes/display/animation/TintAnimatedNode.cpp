/*
 * Builds animations out of TintSprites by overriding the two factory methods that supply a node's
 * parts, then applies tint and brightness to each part that is a TintSprite. A brightness move is
 * held as a tween that update advances after the animation itself, writing its value through
 * setBrightness. Without a tween, update adds nothing to the base class.
 */
#include "display/animation/TintAnimatedNode.h"

#include "display/TintSprite.h"
#include "tween/ControllableTweenData.h"

using namespace engine;

TintAnimatedNode::TintAnimatedNode() = default;
// Defined here, where ControllableTweenData is complete, because the unique_ptr must be able to
// delete it.
TintAnimatedNode::~TintAnimatedNode() = default;

TintAnimatedNode* TintAnimatedNode::create(std::string_view name, float delay, const FrameSelector& selector)
{
    return create(findAnimation(name), delay, selector);
}

TintAnimatedNode* TintAnimatedNode::create(const AnimationData* data, float delay, const FrameSelector& selector)
{
    return createAs<TintAnimatedNode>(data, delay, selector);
}

Node* TintAnimatedNode::createUsualSprite(const std::string& frameName, const std::string& /*flashName*/)
{
    TintSprite* sprite = TintSprite::create(frameName);
    // A plain node stands in when no sprite can be made, so the layer still has a part to pose.
    return sprite ? sprite : Node::create();
}

AnimatedNode* TintAnimatedNode::createAnimatedSprite(const AnimationData* data)
{
    return create(data, getRequestedDelay());
}

TintSprite* TintAnimatedNode::getTintSprite(LayerId layer) const
{
    // Gives null for parts of another kind, such as that plain node, and the setters below skip
    // them.
    return dynamic_cast<TintSprite*>(getSprite(layer));
}

void TintAnimatedNode::setTint(const TintData& tint)
{
    for (int layer = 0; layer < getPartCount(); ++layer) {
        if (TintSprite* sprite = getTintSprite(layer))
            sprite->setTint(tint);
    }
}

void TintAnimatedNode::setBrightness(float brightness)
{
    m_brightness = brightness;
    for (int layer = 0; layer < getPartCount(); ++layer) {
        if (TintSprite* sprite = getTintSprite(layer))
            sprite->setBrightness(brightness);
    }
}

void TintAnimatedNode::playBrightness(float from, float to, float duration, tween::Equation equation,
                                      tween::Transition transition, bool resetAtEnd, float delay)
{
    // Replacing the pointer discards a move under way. The start value shows only from the next
    // update, and the constructor takes the transition before the equation, the reverse of this
    // method's parameters.
    m_brightnessTween = std::make_unique<ControllableTweenData>(from, to, duration, transition, equation, delay);
    m_resetAtEnd = resetAtEnd;
}

void TintAnimatedNode::killTween()
{
    // The sprites keep whatever brightness they last received.
    m_brightnessTween.reset();
}

void TintAnimatedNode::update(float dt)
{
    // Holds a reference until the method returns, so the members used after the base update still
    // exist if that update leads to the node's release.
    const Ref<Node> keepAlive(this);
    AnimatedNode::update(dt);
    if (!m_brightnessTween)
        return;

    const float brightness = m_brightnessTween->getValue(dt, 0.f);
    if (!m_brightnessTween->isFinished()) {
        setBrightness(brightness);
        return;
    }
    if (m_resetAtEnd)
        resetColor();
    killTween();
}
