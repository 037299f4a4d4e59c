#pragma once

#include "objects/GameObject.h"

/// One distant bird. It flies in a straight line inside the scenery's farthest layer.
class BackBirdObject final : public GameObject {
public:
    BackBirdObject(engine::Vec2 position, engine::Vec2 heading);

    void update(float dt) override;
};
