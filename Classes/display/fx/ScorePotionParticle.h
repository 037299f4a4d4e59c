#pragma once

#include "objects/GameObject.h"

struct MinMaxData;

/// A spark thrown up by the score potion. It falls back, and in a run bounces between the walls.
class ScorePotionParticle : public GameObject {
public:
    /// `angles` are degrees counter-clockwise from straight up.
    ScorePotionParticle(GameScene* scene, engine::Vec2 position, const MinMaxData& angles, engine::Node* parent,
                        int depth, bool bounce);

    void update(float dt) override;

private:
    bool m_bounce;
};
