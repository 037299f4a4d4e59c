#pragma once

#include "objects/GameObject.h"

/// One of the stones that a death shakes loose from above the screen.
class FinalTopHitRock : public GameObject {
public:
    FinalTopHitRock();

    void update(float dt) override;

private:
    float m_appearDelay;
};
