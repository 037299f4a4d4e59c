#pragma once

#include "objects/GameObject.h"

struct HitSplash;

/// One piece of a hit's debris, thrown toward the middle of the shaft: a stone chip, a red chip, a tuft of the
/// second cat, or a shard of a seasonal item.
class WallHitRock : public GameObject {
public:
    static constexpr int CHIP = -1;

    /// `index` is a seasonal shard's number in its burst, or CHIP.
    WallHitRock(engine::Vec2 position, const HitSplash& hit, int index, int z);

    void update(float dt) override;

private:
    void setSpeed();

    float m_fadeDelay = 0;
    float m_shrinkRate = 0; ///< Scale lost each second, by those that do not simply fall away.
};
