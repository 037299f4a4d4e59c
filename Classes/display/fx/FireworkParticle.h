#pragma once

#include "objects/GameObject.h"

#include <vector>

class AnimatedNode;

/// One rocket of a celebration: it waits unseen, shoots up, slows down and bursts.
class FireworkParticle : public GameObject {
public:
    /// Sets off three volleys of `count` rockets, drawn in `parent` and owned by `scene`.
    static std::vector<FireworkParticle*> spawnParticles(engine::Vec2 position, engine::Node* parent, int count,
                                                         GameScene* scene, float delay);

    FireworkParticle(float startX, float startY, engine::Node* parent, GameScene* scene, float startDelay);

    void update(float dt) override;

private:
    AnimatedNode* m_burst;
    float m_startDelay;
    float m_playDelay = 0;
};
