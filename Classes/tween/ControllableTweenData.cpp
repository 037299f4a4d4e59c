/*
 * Steps a tween by hand: getValue() first uses up the delay, then changes the speed, moves the
 * elapsed time and looks up the curve there.
 */
#include "tween/ControllableTweenData.h"

#include "tween/Tweener.h"

#include <algorithm>
#include <cmath>

ControllableTweenData::ControllableTweenData(float start, float end, float duration, tween::Transition transition,
                                             tween::Equation equation, float delay)
    : m_start(start), m_end(end), m_duration(duration), m_transition(transition), m_equation(equation), m_delay(delay)
{}

float ControllableTweenData::getValue(float dt, float factorChange)
{
    if (m_delay >= 0.f) {
        m_delay -= dt;
        return m_start;
    }
    // The curves divide by the duration, so zero must not reach them.
    if (m_duration <= 0.f)
        return m_end;

    m_factor = std::clamp(m_factor + factorChange, m_minFactor, m_maxFactor);
    // At speed -0.5 a step of 10 takes 5 off the elapsed time. The clamp lands exactly on the
    // duration, which Expo and Elastic compare with.
    m_elapsed = std::clamp(m_elapsed + dt * m_factor, 0.f, m_duration);
    return tween::Tweener::runEquation(m_transition, m_equation, m_elapsed, m_start, m_end - m_start, m_duration);
}

float ControllableTweenData::getTimeLeft() const
{
    return std::max(m_duration - m_elapsed, 0.f);
}

bool ControllableTweenData::isFinished() const
{
    return std::abs(m_elapsed - m_duration) < 1e-5f;
}

// min must not exceed max, as std::clamp requires.
void ControllableTweenData::setFactorLimit(float min, float max)
{
    m_minFactor = min;
    m_maxFactor = max;
}
