#pragma once

#include "engine/core/Lifetime.h"

class AnimatedNode;

/// The motion laid over the main menu's scenery: a slow drift up and down, and a tremor that dies away.
class ScenerySway {
public:
    /// Starts the drift, with no tremor.
    void start();
    /// Freezes the motion where it is.
    void stop();
    void shake();
    [[nodiscard]] bool isShaking() const { return m_shakesLeft > 0; }

    /// Shifts the parts from where the animation has just put them; the far ones move less.
    void apply(AnimatedNode& scenery) const;

private:
    void tweenBack();
    void nextShake();

    float m_drift = 0.f; ///< From 0 to 1.
    float m_shake = 0.f; ///< From -1 to 1.
    float m_low = 0.f;   ///< The tremor's vertical range, in the units of the drift.
    float m_high = 0.f;
    float m_amplitude = 0.f; ///< Sideways, in design units.
    int m_shakesLeft = 0;
    engine::Lifetime m_lifetime;
};
