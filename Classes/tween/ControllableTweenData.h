#pragma once

#include "tween/Easing.h"

/// A tween of one number that its owner steps by hand, and can speed up, slow down or run backwards.
/// All times are in the unit of the steps that it is given.
class ControllableTweenData {
public:
    ControllableTweenData(float start, float end, float duration, tween::Transition transition,
                          tween::Equation equation, float delay);

    /// Adds `factorChange` to the speed, advances by `dt` and returns the value there.
    float getValue(float dt, float factorChange);
    [[nodiscard]] float getTimeLeft() const;
    [[nodiscard]] bool isFinished() const;
    /// The speed stays between these; -1 and 1 at first.
    void setFactorLimit(float min, float max);

private:
    float m_start;
    float m_end;
    float m_duration;
    tween::Transition m_transition;
    tween::Equation m_equation;
    float m_delay;
    float m_elapsed = 0.f;
    float m_factor = 1.f;
    float m_minFactor = -1.f;
    float m_maxFactor = 1.f;
};
