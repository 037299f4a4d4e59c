#pragma once

namespace tween {

/// The family of a tween's curve. The numbers are part of the interface: steerable tweens store them.
enum class Transition { Linear, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back };

/// Which end of the curve is the gentle one.
enum class Equation { In, Out, InOut };

/// One family of Robert Penner's easing equations. In each of them t is the elapsed time, b the start value, c the
/// change (end minus start) and d the duration.
class Easing {
public:
    virtual ~Easing() = default;

    [[nodiscard]] virtual float easeIn(float t, float b, float c, float d) const = 0;
    [[nodiscard]] virtual float easeOut(float t, float b, float c, float d) const = 0;

    /// Half of easeIn followed by half of easeOut, unless a family has its own.
    [[nodiscard]] virtual float easeInOut(float t, float b, float c, float d) const;

    /// The shared instance of a family.
    [[nodiscard]] static const Easing& of(Transition transition);
};

} // namespace tween
