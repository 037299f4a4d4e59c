#pragma once

#include "engine/core/Geometry.h"
#include "utils/MinMaxData.h"

/// A slow bobbing with a sideways drift that keeps away from the walls. Two of them, one on top of the other, make
/// a floating thing's path look aimless.
class Sway {
public:
    struct Style {
        MinMaxData amplitude;
        float tempo = 1;
        float maxDrift = 0;
        float edge = 0;         ///< Within this fraction of the screen's width from a side, the drift turns round.
        float acceleration = 0; ///< Of the drift.
        float edgeBoost = 1;    ///< Multiplies the acceleration near a side.
    };

    /// `screenPlace`, here and below, is where the thing is, as a fraction of the screen's width.
    Sway(const Style& style, float phase, float screenPlace);

    void setDrift(float speed) { m_drift = m_targetDrift = speed; }
    /// Moves on and returns the offset from where it began.
    engine::Vec2 advance(float dt, float screenPlace);

private:
    void drawSwing(bool atOnce);
    void drawDrift(float screenPlace);
    void steer(float dt, float screenPlace);

    Style m_style;
    engine::Vec2 m_offset;
    float m_phase;
    float m_amplitude = 0;
    float m_phaseSpeed = 0;
    bool m_rising = false;
    float m_drift = 0;
    float m_targetDrift = 0;
};
