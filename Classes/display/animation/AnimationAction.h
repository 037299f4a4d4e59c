#pragma once

#include <functional>

class AnimatedNode;

enum class ActionType { Stop, GotoAndPlay, GotoAndStop };

/// Something that an AnimatedNode does, by chance or always, on reaching a frame while it plays.
class AnimationAction {
public:
    AnimationAction(AnimatedNode& node, int triggerFrame, ActionType type, int targetFrame, float probability)
        : triggerFrame(triggerFrame), type(type), targetFrame(targetFrame), probability(probability), m_node(node)
    {}

    /// Acts if the node is playing the trigger frame and the draw succeeds.
    void check();

    bool enabled = true;
    int triggerFrame;
    ActionType type;
    int targetFrame;
    float probability;
    std::function<void()> callback; ///< Called after acting; may be empty.

private:
    AnimatedNode& m_node;
    bool m_jumping = false;
};
