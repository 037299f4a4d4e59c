/*
 * Computes a floating thing's offset from its start: the height follows a sine wave, and the
 * sideways movement is a drift that chases a random target speed. Each advance moves the phase,
 * drifts, steers away from a near side and then takes the new height. A new drift is drawn when
 * the height turns round, a new amplitude and speed once per full turn.
 */
#include "objects/rocks/Sway.h"

#include "utils/GameUtils.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr MinMaxData PHASE_SPEED{0.6f, 1.2f};
constexpr float MAX_AMPLITUDE_CHANGE = 12;
/// A new drift toward a side that is this near is halved.
constexpr float CAUTIOUS_EDGE = 0.3f;

bool headsOut(float speed, float screenPlace, float edge)
{
    // With an edge of 0.2 and a place of 0.1, a speed of -5 heads out but +5 does not.
    return (screenPlace < edge && speed < 0) || (screenPlace > 1 - edge && speed > 0);
}

float approach(float value, float target, float maxChange)
{
    return value + std::clamp(target - value, -maxChange, maxChange);
}

} // namespace

Sway::Sway(const Style& style, float phase, float screenPlace) : m_style(style), m_phase(phase)
{
    // Sets the amplitude, by which advance divides, so a style's amplitude must not be zero.
    drawSwing(true);
    drawDrift(screenPlace);
    m_drift = m_targetDrift;
}

engine::Vec2 Sway::advance(float dt, float screenPlace)
{
    m_phase += dt * m_phaseSpeed;
    const bool swingComplete = m_phase > FULL_TURN;
    if (swingComplete)
        m_phase -= FULL_TURN;

    // It drifts most at the top and the bottom of a swing.
    m_offset.x += dt * m_drift * std::abs(m_offset.y / m_amplitude);
    steer(dt, screenPlace);

    const float height = std::sin(m_phase) * m_amplitude;
    // Compares with the last step's height, so it has to come before m_offset.y is overwritten.
    const bool rising = height > m_offset.y;
    m_offset.y = height;
    if (std::exchange(m_rising, rising) != rising)
        drawDrift(screenPlace);
    // The phase has just wrapped and the sine is near zero, so a changed amplitude causes no
    // visible jump.
    if (swingComplete)
        drawSwing(false);
    return m_offset;
}

void Sway::steer(float dt, float screenPlace)
{
    if (headsOut(m_targetDrift, screenPlace, m_style.edge))
        m_targetDrift = -m_targetDrift;
    const bool nearSide = screenPlace < m_style.edge || screenPlace > 1 - m_style.edge;
    m_drift = approach(m_drift, m_targetDrift, m_style.acceleration * dt * (nearSide ? m_style.edgeBoost : 1));
}

void Sway::drawSwing(bool atOnce)
{
    const float target = m_style.amplitude.getValue();
    // Later swings change by at most 12: from 100 with a target of 150, the next amplitude is 112.
    m_amplitude = atOnce ? target : approach(m_amplitude, target, MAX_AMPLITUDE_CHANGE);
    m_phaseSpeed = m_style.tempo * PHASE_SPEED.getValue();
}

void Sway::drawDrift(float screenPlace)
{
    m_targetDrift = MinMaxData{-m_style.maxDrift, m_style.maxDrift}.getValue();
    if (headsOut(m_targetDrift, screenPlace, CAUTIOUS_EDGE))
        m_targetDrift /= 2;
}
