#pragma once

namespace engine {
class Node;
}
class AnimatedNode;
struct FrameData;

/// Puts the node of a layer where the layer's frames say. `animated` is the node again when it is an animation
/// itself, and otherwise null.
namespace Pose {

void apply(engine::Node& node, AnimatedNode* animated, const FrameData& frame);

/// `t` of the way from one frame to another. A layer never blends into a frame in which it is absent.
void blend(engine::Node& node, AnimatedNode* animated, const FrameData& from, const FrameData& to, float t);

} // namespace Pose
