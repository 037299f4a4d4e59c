#pragma once

#include "display/gui/Fading.h"

#include <array>

namespace engine {
class Sprite;
}

/// The fairground sign over the wheel: a running light and a bobbing arrow, both alive while there is a spin to have.
class WheelLights final : public engine::Node {
public:
    WheelLights();

    void update(float dt) override;
    void setLit(bool lit) { m_lit = lit; }

private:
    static constexpr int COLUMN_COUNT = 6;

    std::array<std::array<engine::Sprite*, 2>, COLUMN_COUNT> m_bulbs{};
    engine::Sprite* m_arrow = nullptr;
    bool m_lit = false;
    int m_phase = 0;
    float m_phaseTimer = 0;
    Swing m_bob;
};
