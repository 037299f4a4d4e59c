#pragma once

#include "objects/GameObject.h"

class AnimatedNode;

/// An animation that plays once where its node was put, and then removes itself.
class SinglePlayDisplayObject : public GameObject {
public:
    /// A `loopCount` above 0 also ends it after that many loops.
    SinglePlayDisplayObject(AnimatedNode* animation, int loopCount, float compensation);

    /// Keeps it hidden and still for that long first.
    void setDelay(float seconds);
    void update(float dt) override;

private:
    [[nodiscard]] bool isOver() const;

    AnimatedNode* m_animation;
    int m_loopCount;
    float m_playingCompensation;
    float m_delay = -1.f;
};
