#pragma once

#include "engine/core/Lifetime.h"
#include "tween/Easing.h"

#include <concepts>
#include <functional>
#include <vector>

namespace tween {

template <typename T>
concept HasLifetime = requires(const T& object) {
    {
        object.lifetime()
    } -> std::same_as<const engine::Lifetime&>;
};

/// The object that a tween belongs to: a node, a game object, anything else with a lifetime(), or a Lifetime itself.
class Owner {
public:
    /// Nobody; such a tween can only be killed by its properties.
    Owner() = default;
    Owner(const engine::Lifetime& lifetime) : m_identity(&lifetime), m_watch(lifetime.watch()) {}
    template <HasLifetime T>
    Owner(const T* object) : Owner(object ? Owner(object->lifetime()) : Owner())
    {}

    [[nodiscard]] bool isDestroyed() const { return m_identity && m_watch.expired(); }

    /// Whether both are the same living object. A new object at a destroyed one's address is another object.
    [[nodiscard]] bool is(const Owner& other) const { return m_identity == other.m_identity && !m_watch.expired(); }

private:
    const void* m_identity = nullptr;
    engine::Lifetime::Watch m_watch;
};

/// One tween: floats that move from their current values to end values. Times are in milliseconds.
/// Game code builds these with animate().
struct TweenerParam {
    struct Property {
        float* target;
        float end;
        float start;
    };

    static constexpr int NO_REPEAT = -1;

    TweenerParam(Owner target, float time, Transition transition, Equation equation, float delay = 0.f)
        : target(std::move(target)), time(time), transition(transition), equation(equation), delay(delay)
    {}

    /// The float must live as long as the tween's owner does.
    void addProperty(float* property, float end) { properties.push_back({property, end, property ? *property : 0.f}); }

    Owner target;
    float time;
    Transition transition;
    Equation equation;
    float delay;
    std::vector<Property> properties;

    bool slowMotion = true; ///< Slows down with the game.
    bool timeBased = true;  ///< When false, the times count updates.
    bool reverse = false;   ///< Start and end change places at each repetition.
    int repeat = NO_REPEAT;
    int reverseCount = NO_REPEAT;

    void (*stepCallback)() = nullptr;
    void (*completeCallback)() = nullptr;
    std::function<void()> onComplete;
    std::function<void()> onDelayEnd;

    // Kept by the Tweener.
    float elapsed = 0.f; ///< In the current phase, the delay or the motion.
    bool started = false;
    bool delayFinished = true;
    bool kill = false;
};

} // namespace tween
