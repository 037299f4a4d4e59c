#pragma once

#include "tween/Tweener.h"

/// A curve by name. The tens are its tween::Transition and the units its tween::Equation (0 in, 1 out, 2 in-out):
/// transition 6 with equation 1 is 61, ElasticOut.
// clang-format off
enum class Ease {
    Linear = 0,
    SineIn = 10,    SineOut,    SineInOut,
    QuintIn = 20,   QuintOut,   QuintInOut,
    QuartIn = 30,   QuartOut,   QuartInOut,
    QuadIn = 40,    QuadOut,    QuadInOut,
    ExpoIn = 50,    ExpoOut,    ExpoInOut,
    ElasticIn = 60, ElasticOut, ElasticInOut,
    CubicIn = 70,   CubicOut,   CubicInOut,
    CircIn = 80,    CircOut,    CircInOut,
    BounceIn = 90,  BounceOut,  BounceInOut,
    BackIn = 100,   BackOut,    BackInOut,
};
// clang-format on

namespace tween {

constexpr Transition transitionOf(Ease ease)
{
    return static_cast<Transition>(static_cast<int>(ease) / 10);
}

constexpr Equation equationOf(Ease ease)
{
    return static_cast<Equation>(static_cast<int>(ease) % 10);
}

/// A tween that is being described. It starts when the description goes away, normally at the semicolon.
class Builder {
public:
    Builder(Owner owner, float ms, Ease ease) : m_tween(std::move(owner), ms, transitionOf(ease), equationOf(ease)) {}
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    /// Moves a float, which must live as long as the owner does, from its present value.
    Builder& to(float& property, float end);
    /// Waits before moving.
    Builder& after(float delayMs);
    /// Ignores the game's slow motion.
    Builder& inRealTime(bool on = true);
    /// Called when the wait of after() is over.
    Builder& onDelayEnd(std::function<void()> callback);
    /// Called when the floats have arrived.
    Builder& then(std::function<void()> callback);

private:
    TweenerParam m_tween;
};

} // namespace tween

/// The value of a curve at time t, when it goes from `start` by `change` in `duration`.
[[nodiscard]] inline float ease(Ease curve, float t, float start, float change, float duration)
{
    return tween::Tweener::runEquation(tween::transitionOf(curve), tween::equationOf(curve), t, start, change,
                                       duration);
}

/// The game's tweener, which exists from the second stage of start-up on.
[[nodiscard]] tween::Tweener& tweener();

/// Starts a tween. The owner is anything with a lifetime(), or a Lifetime; the tween dies with it.
///
///     animate(this, 300, Ease::BackOut).to(m_scale, 1.f).after(100).inRealTime().then([this] { close(); });
inline tween::Builder animate(tween::Owner owner, float ms, Ease ease = Ease::Linear)
{
    return {std::move(owner), ms, ease};
}
