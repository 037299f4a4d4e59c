/*
 * Computes the easing curves. Each takes the time t, start b, change c and duration d, and runs
 * from b at t = 0 to b + c at t = d, apart from rounding. A family supplies easeIn and easeOut;
 * Easing::easeInOut joins the two, unless the family overrides it. Easing::of() picks the shared
 * object for a transition; these objects do not change after construction, so one serves all
 * callers.
 */
#include "tween/Easing.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {

constexpr double PI = std::numbers::pi;

class Linear : public Easing {
public:
    static float easeNone(float t, float b, float c, float d) { return c * t / d + b; }

    float easeIn(float t, float b, float c, float d) const override { return easeNone(t, b, c, d); }
    float easeOut(float t, float b, float c, float d) const override { return easeNone(t, b, c, d); }
    float easeInOut(float t, float b, float c, float d) const override { return easeNone(t, b, c, d); }
};

class Sine : public Easing {
public:
    float easeIn(float t, float b, float c, float d) const override
    {
        return static_cast<float>(c * (1.0 - std::cos(t / d * PI / 2.0)) + b);
    }

    float easeOut(float t, float b, float c, float d) const override
    {
        return static_cast<float>(c * std::sin(t / d * PI / 2.0) + b);
    }
};

template <int EXPONENT>
class Power : public Easing {
public:
    float easeIn(float t, float b, float c, float d) const override { return c * raise(t / d) + b; }
    float easeOut(float t, float b, float c, float d) const override { return c * (1.f - raise(1.f - t / d)) + b; }

private:
    static float raise(float x)
    {
        float result = x;
        for (int i = 1; i < EXPONENT; ++i)
            result *= x;
        return result;
    }
};

using Quad = Power<2>;
using Cubic = Power<3>;
using Quart = Power<4>;
using Quint = Power<5>;

class Expo : public Easing {
public:
    float easeIn(float t, float b, float c, float d) const override
    {
        // The formula alone would start c / 1024 away from b, as 2 to the power -10 is not 0.
        return t == 0.f ? b : static_cast<float>(c * std::exp2(10.0 * (t / d - 1.0)) + b);
    }

    float easeOut(float t, float b, float c, float d) const override
    {
        return t == d ? b + c : static_cast<float>(c * (1.0 - std::exp2(-10.0 * t / d)) + b);
    }
};

class Elastic : public Easing {
public:
    /// The period is a fraction of the duration.
    explicit Elastic(double period = 0.3) : m_period(period) {}

    float easeIn(float t, float b, float c, float d) const override
    {
        // The damped wave is not quite at rest at its far end, so both ends are returned directly.
        if (t == 0.f || t == d)
            return t == 0.f ? b : b + c;
        const double x = t / d - 1.0;
        return static_cast<float>(b - c * std::exp2(10.0 * x) * wave(x));
    }

    float easeOut(float t, float b, float c, float d) const override
    {
        if (t == 0.f || t == d)
            return t == 0.f ? b : b + c;
        const double x = t / d;
        return static_cast<float>(c * std::exp2(-10.0 * x) * wave(x) + c + b);
    }

    float easeInOut(float t, float b, float c, float d) const override
    {
        // The qualified call skips virtual dispatch, which would land here again without end. The
        // temporary brings its longer period to both halves.
        return Elastic(0.45).Easing::easeInOut(t, b, c, d);
    }

private:
    // The shift by a quarter period makes the wave -1 at x = 0, so easeOut starts at -c + c + b,
    // which is b.
    double wave(double x) const { return std::sin((x - m_period / 4.0) * 2.0 * PI / m_period); }

    double m_period;
};

class Circ : public Easing {
public:
    float easeIn(float t, float b, float c, float d) const override { return c * (1.f - arc(t / d)) + b; }
    float easeOut(float t, float b, float c, float d) const override { return c * arc(t / d - 1.f) + b; }

private:
    // An x outside -1 to 1 gives NaN, so t must stay within the duration.
    static float arc(float x) { return std::sqrt(1.f - x * x); }
};

class Bounce : public Easing {
public:
    float easeIn(float t, float b, float c, float d) const override { return c - easeOut(d - t, 0.f, c, d) + b; }

    float easeOut(float t, float b, float c, float d) const override
    {
        const float x = t / d;
        // 7.5625 is 2.75 squared, so in units of 1 / 2.75 each hop is a plain parabola. The second
        // spans 1 to 2 around 1.5 and gives 0.25 + 0.75 = 1 at both ends, which joins it to its
        // neighbours.
        const auto hop = [&](float peak, float height) {
            const float fromPeak = x - peak / 2.75f;
            return c * (7.5625f * fromPeak * fromPeak + height) + b;
        };
        if (x < 1.f / 2.75f)
            return hop(0.f, 0.f);
        if (x < 2.f / 2.75f)
            return hop(1.5f, 0.75f);
        if (x < 2.5f / 2.75f)
            return hop(2.25f, 0.9375f);
        return hop(2.625f, 0.984375f);
    }
};

class Back : public Easing {
public:
    explicit Back(float overshoot = 1.70158f) : m_overshoot(overshoot) {}

    float easeIn(float t, float b, float c, float d) const override { return c * pull(t / d) + b; }
    float easeOut(float t, float b, float c, float d) const override { return c * (1.f - pull(1.f - t / d)) + b; }

    float easeInOut(float t, float b, float c, float d) const override
    {
        // Each half covers half the change, so the overshoot grows to about 2.59 to keep the swing
        // near a tenth of the whole change.
        return Back(m_overshoot * 1.525f).Easing::easeInOut(t, b, c, d);
    }

private:
    // With an overshoot of 1.70158 the result at 0.5 is about -0.088: the curve first runs
    // backwards.
    float pull(float x) const { return x * x * ((m_overshoot + 1.f) * x - m_overshoot); }

    float m_overshoot;
};

template <class Family>
const Easing& shared()
{
    // Never deleted, so the reference stays valid even while statics are destroyed at exit.
    static const Family& family = *new Family;
    return family;
}

} // namespace

float Easing::easeInOut(float t, float b, float c, float d) const
{
    // Quad from 0 by 100 in 10: t = 2.5 becomes easeIn at 5 over 50, which is 12.5, and t = 7.5
    // gives 50 + 37.5 = 87.5.
    const float half = c / 2.f;
    return t < d / 2.f ? easeIn(t * 2.f, b, half, d) : easeOut(t * 2.f - d, b + half, half, d);
}

const Easing& Easing::of(Transition transition)
{
    switch (transition) {
    // Leaves the switch and shares the last return with values outside the enum.
    case Transition::Linear: break;
    case Transition::Sine: return shared<Sine>();
    case Transition::Quint: return shared<Quint>();
    case Transition::Quart: return shared<Quart>();
    case Transition::Quad: return shared<Quad>();
    case Transition::Expo: return shared<Expo>();
    case Transition::Elastic: return shared<Elastic>();
    case Transition::Cubic: return shared<Cubic>();
    case Transition::Circ: return shared<Circ>();
    case Transition::Bounce: return shared<Bounce>();
    case Transition::Back: return shared<Back>();
    }
    return shared<Linear>();
}

} // namespace tween
