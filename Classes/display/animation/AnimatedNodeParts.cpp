// How an AnimatedNode builds its parts, and what can be done to them afterwards.

#include "display/animation/AnimatedNode.h"

#include "display/animation/AnimationManager.h"
#include "display/animation/Pose.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// Leaves room between two layers for whatever the game puts there.
constexpr int Z_PER_LAYER = 1000;

float frameDelayFor(const AnimationData& data, float requested)
{
    // The animation's own delay wins over the caller's; a request of practically 0 means one
    // design frame.
    if (data.frameDelay > 0.f)
        return data.frameDelay;
    return std::abs(requested) < 1e-10f ? 1.f / GameUtils::DESIGN_FPS : requested;
}

// Each level between the animation and its sprites needs this, or opacity and colour set on the
// animation would stop at the parts.
void cascade(Node& node)
{
    node.setCascadeOpacity(true);
    node.setCascadeColor(true);
}

} // namespace

AnimatedNode* AnimatedNode::create(std::string_view name, float delay, const FrameSelector& selector)
{
    return create(findAnimation(name), delay, selector);
}

AnimatedNode* AnimatedNode::create(const AnimationData* data, float delay, const FrameSelector& selector)
{
    return createAs<AnimatedNode>(data, delay, selector);
}

const AnimationData* AnimatedNode::findAnimation(std::string_view name)
{
    const AnimationData* data = AnimationManager::instance ? AnimationManager::instance->getAnimation(name) : nullptr;
    // Also reached when there is no manager yet. The null result passes through create() to the
    // caller.
    if (!data)
        reportMissingAsset("animation", name);
    return data;
}

void AnimatedNode::build(const AnimationData& data, float delay, const FrameSelector& selector)
{
    m_data = &data;
    m_requestedDelay = delay;
    // Has to precede addChildAnimations(), which derives the children's delay from this one.
    setFrameDelay(frameDelayFor(data, delay), true);
    // At least 1, because frame numbers are taken modulo this count, even for an animation without
    // frames.
    m_frameCount = std::max(data.getFrameCount() / data.frameFactor, 1);
    cascade(*this);

    for (const LayerData& layer : data.getLayers()) {
        // A refused layer still gets an entry in m_parts, so that a part's index equals its
        // layer's index. The depths come out as 0, 1000, 2000 and so on.
        const int skin = selector.testLayer(data.name) ? selector.getFrame(this, layer) : FrameSelector::LAYER_OFF;
        addPart(layer, skin, getPartCount() * Z_PER_LAYER);
    }
    // Poses the parts for the first time, so they must all exist by now.
    gotoAndPlay(0);
    scheduleUpdate();

    if (data.rootFrame)
        Pose::apply(*this, nullptr, *data.rootFrame);
    addChildAnimations();
    // A single frame needs no playback. The child animations are not affected and go on playing.
    if (m_frameCount <= 1)
        stop();
    // Blending is set last so that the recursion meets the parts and the child animations.
    if (data.additiveBlending)
        GameUtils::setRecursiveAddBlending(this);
    if (data.overlayBlending)
        GameUtils::setRecursiveOverlayBlending(this);
}

// The returned reference holds only until the next part is added, since the vector may move its
// elements. For a switched-off layer node and sprite stay null, which is why loops over the parts
// test for it.
AnimatedNode::Part& AnimatedNode::addPart(const LayerData& layer, int skin, int zOrder)
{
    Part& part = m_parts.emplace_back(Part{.layer = &layer, .skin = skin, .zOrder = zOrder});
    if (skin == FrameSelector::LAYER_OFF)
        return part;

    if (const ClipData* clip = layer.getClipData(skin)) {
        part.sprite = createUsualSprite(clip->frameName, layer.flashName);
        part.sprite->setAnchorPoint({clip->anchorX, clip->anchorY});
    } else {
        // An empty node stands in, so a part that has a node has a sprite as well.
        part.sprite = Node::create();
    }
    part.node = addChild(createPart(layer), zOrder);
    part.node->addChild(part.sprite.get());
    // A subclass may return an animation from createPart(). This pointer is what lets settings and
    // poses reach it without another cast.
    part.animated = dynamic_cast<AnimatedNode*>(part.node.get());
    return part;
}

void AnimatedNode::addChildAnimations()
{
    for (const AnimationData* data : m_data->childAnimations) {
        AnimatedNode* child = addChild(createAnimatedSprite(data));
        // Children run at half the parent's rate, whatever their own data says: a parent delay of
        // 0.1 gives them 0.2.
        child->setFrameDelay(2.f * m_frameDelay, true);
        // The random angle and the random start frame keep several children from looking alike.
        if (data->getLayerCount() > 0 && data->getLayer(0).frames.size() >= 2)
            child->setRotation(GameUtils::random() * 360.f);
        child->setRandomFrame();
    }
}

Node* AnimatedNode::createPart(const LayerData& /*layer*/)
{
    Node* part = Node::create();
    cascade(*part);
    return part;
}

Node* AnimatedNode::createUsualSprite(const std::string& frameName, const std::string& /*flashName*/)
{
    return Sprite::create(frameName);
}

AnimatedNode* AnimatedNode::createAnimatedSprite(const AnimationData* data)
{
    // Passes on the delay that the caller asked for, not the resolved one, so the other
    // animation's own delay can still apply.
    return create(data, m_requestedDelay);
}

std::vector<Node*> AnimatedNode::getPartsByFlashName(std::string_view name) const
{
    std::vector<Node*> found;
    for (const Part& part : m_parts) {
        // Compares every part, injected ones included, whereas a lookup by LayerId yields a single
        // layer.
        if (part.node && part.layer->flashName == name)
            found.push_back(part.node.get());
    }
    return found;
}

void AnimatedNode::setPartEnabled(LayerId layer, bool enabled)
{
    const Part& part = partOf(layer);
    // Leaves switched-off layers alone and avoids adding a node that already has a parent.
    if (!part.node || enabled == (part.node->getParent() != nullptr))
        return;
    if (enabled)
        addChild(part.node.get(), part.zOrder);
    else
        part.node->removeFromParent(Cleanup::No);
}

bool AnimatedNode::isPartEnabled(LayerId layer) const
{
    const Part& part = partOf(layer);
    // A switched-off layer has no sprite and counts as disabled; otherwise being attached decides.
    return part.sprite && part.node->getParent();
}

void AnimatedNode::disableSprite(LayerId layer)
{
    if (Node* sprite = getSprite(layer))
        sprite->removeFromParent(Cleanup::No);
}

void AnimatedNode::enableSprite(LayerId layer)
{
    const Part& part = partOf(layer);
    if (part.sprite && !part.sprite->getParent())
        part.node->addChild(part.sprite.get());
}

void AnimatedNode::setPartSkin(LayerId layer, int skin, bool offset)
{
    Part& part = m_parts.at(layer.indexIn(*m_data));
    // With three clips and `offset`, -1 becomes 2, the last clip. The number is stored even if no
    // picture can be changed below.
    part.skin = offset ? skin + static_cast<int>(part.layer->clips.size()) : skin;

    const ClipData* clip = part.layer->getClipData(part.skin);
    if (!clip)
        return;
    auto* sprite = dynamic_cast<Sprite*>(part.sprite.get());
    SpriteFrame* frame = spriteFrames().get(clip->frameName);
    // Fails for a switched-off layer, for a plain node in place of a picture and for an unknown
    // frame; the old picture then stays.
    if (!check(sprite && frame))
        return;
    sprite->setSpriteFrame(frame);
    // Each clip has its own anchor, so the new picture would sit in the wrong place with the old
    // one.
    sprite->setAnchorPoint({clip->anchorX, clip->anchorY});
}

bool AnimatedNode::testBreakFilter(int partIndex, const std::vector<std::string>& names) const
{
    const std::string& flashName = partOf(partIndex).layer->flashName;
    // A part of the name is enough: "arm" matches "left_arm_2". An empty list matches nothing.
    return std::ranges::any_of(names,
                               [&](const std::string& name) { return flashName.find(name) != std::string::npos; });
}

void AnimatedNode::injectData(const AnimationData& data)
{
    // One injection at a time: a second call replaces the first.
    clearInjections();
    // Layers ahead of the first marker go above all others: with three parts they start at 3001.
    int zOrder = getPartCount() * Z_PER_LAYER;
    for (const LayerData& layer : data.getLayers()) {
        if (layer.isMark) {
            // A marker only sets the depth and gets no part. If it names a layer at 1000, the
            // layers after it take 1001, 1002 and so on, below the next layer at 2000.
            zOrder = partOf(layer.flashName).zOrder;
            continue;
        }
        Part& part = addPart(layer, 0, ++zOrder);
        part.injected = true;
        // Poses the new part at once; otherwise it would wait for the next frame, which never
        // comes on a stopped node.
        Pose::apply(*part.node, part.animated, layer.getFrame(m_currentFrame));
    }
}

void AnimatedNode::clearInjections()
{
    // Injected parts are always at the end, so taking them from the back leaves the layers'
    // indices as they were.
    while (!m_parts.empty() && m_parts.back().injected) {
        m_parts.back().node->removeFromParent();
        m_parts.pop_back();
    }
}

void AnimatedNode::setColor(float r, float g, float b)
{
    const auto toByte = [](float value) {
        // Values outside 0 to 1 are clamped before rounding; 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
    };
    setColor({toByte(r), toByte(g), toByte(b)});
}

void AnimatedNode::shiftColor(float r, float g, float b)
{
    const Color now = getColor();
    // The sum is clamped, so a shift cannot always be undone: 0.8 raised by 0.3 stops at 1, and
    // lowering it by 0.3 ends near 0.7.
    setColor(now.r / 255.f + r, now.g / 255.f + g, now.b / 255.f + b);
}
