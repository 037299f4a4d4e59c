#include "display/animation/AnimationAction.h"

#include "display/animation/AnimatedNode.h"
#include "utils/GameUtils.h"

void AnimationAction::check()
{
    // A jump that leads straight back to its own trigger would otherwise never end.
    if (!enabled || m_jumping || m_node.getCurrentFrame() != triggerFrame || !m_node.isPlaying())
        return;
    if (probability < GameUtils::random())
        return;

    m_jumping = true;
    switch (type) {
    case ActionType::Stop: m_node.stop(); break;
    case ActionType::GotoAndPlay: m_node.gotoAndPlay(targetFrame); break;
    case ActionType::GotoAndStop: m_node.gotoAndStop(targetFrame); break;
    }
    m_jumping = false;

    if (callback)
        callback();
}
