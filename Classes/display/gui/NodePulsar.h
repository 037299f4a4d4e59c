#pragma once

#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"
#include "utils/MinMaxData.h"

/// A node whose scale swings back and forth across a range. Its owner updates it.
class NodePulsar : public engine::Node, public IUpdatable {
public:
    /// `speed` is in crossings of the range per second.
    [[nodiscard]] static NodePulsar* create(MinMaxData range, float speed)
    {
        return engine::make<NodePulsar>(range, speed);
    }

    NodePulsar(MinMaxData range, float speed) : m_range(range), m_speed(speed) {}

    void update(float dt) override;
    /// Holds the scale at the start of the range.
    void pause() { m_active = false; }
    void resume() { m_active = true; }

private:
    MinMaxData m_range;
    float m_speed;
    float m_progress = 0.f;
    float m_direction = 1.f;
    bool m_active = true;
};
