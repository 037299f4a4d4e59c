#pragma once

#include "objects/GameObject.h"

class AnimatedNode;

/// A small dark stone that a tremor shakes loose above the main menu's scenery. It falls behind everything near.
class MenuFallStone final : public GameObject {
public:
    MenuFallStone(GameScene& menu, AnimatedNode& scenery);

    void update(float dt) override;

private:
    void comeLoose();

    float m_delay;
};
