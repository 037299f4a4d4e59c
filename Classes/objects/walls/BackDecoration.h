#pragma once

#include "objects/GameObject.h"

#include <string>

/// A picture in the depth of the shaft that drifts up at a speed of its own.
class BackDecoration : public GameObject {
public:
    static constexpr float SCALE = 2;

    BackDecoration(const std::string& frameName, engine::Vec2 position, float speed, int z);

    void update(float dt) override;

    /// Keeps it alive above the screen.
    bool keepAlive = false;

private:
    float m_speed;
};
