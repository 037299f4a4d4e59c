/*
 * Moves floats along easing curves, one step per tween and update. addTween() takes the start
 * values and queues the tween; update() then drives step(), which sits out the delay, move(),
 * which writes the curve's value, and complete(), which writes the end values and calls back.
 * Callbacks may kill or add tweens while the list is walked, so a kill only sets a flag, and
 * removeKilled() acts on it at once outside an update or at the end of one.
 */
#include "tween/Tweener.h"

#include "engine/core/Log.h"
#include "utils/GameUtils.h"

#include <algorithm>

namespace tween {

namespace {

/// A new tween counts as this far along already, so that its first frame shows motion.
constexpr float HEAD_START_MS = 30.f;
constexpr short LARGEST_DEFAULT_TRANSITION = 11;

/// A callback may destroy the owner at any point of a step, so every write and every call asks again.
template <typename ValueOf>
void write(TweenerParam& tween, ValueOf valueOf)
{
    if (tween.target.isDestroyed())
        return;
    for (const TweenerParam::Property& property : tween.properties) {
        if (property.target)
            *property.target = valueOf(property);
    }
}

template <typename Callback>
void call(const TweenerParam& tween, const Callback& callback)
{
    if (callback && !tween.target.isDestroyed())
        callback();
}

// Rewinds a finished tween for its next pass and uses up one repetition. Clearing `started` makes
// listeners hear onStart again.
void startOver(TweenerParam& tween)
{
    tween.elapsed = 0.f;
    tween.started = false;
    if (tween.reverse) {
        for (TweenerParam::Property& property : tween.properties)
            std::swap(property.start, property.end);
    }
    write(tween, [](const auto& property) { return property.start; });
    // The larger counter goes down, `repeat` on a tie. With repeat = 1 and reverseCount = -1 the
    // first pass leaves 0 and the tween plays again; the second leaves -1, and move() completes
    // it: two passes.
    --(tween.repeat < tween.reverseCount ? tween.reverseCount : tween.repeat);
}

} // namespace

Tweener::Tweener()
{
    instance = this;
}

Tweener::~Tweener()
{
    killAllTweens();
    if (instance == this)
        instance = nullptr;
}

TweenerParam& Tweener::addTween(TweenerParam tween)
{
    tween.elapsed = HEAD_START_MS;
    tween.delayFinished = tween.delay <= 0.f;
    // Read again here, as the floats may have changed since addProperty().
    for (TweenerParam::Property& property : tween.properties) {
        if (property.target)
            property.start = *property.target;
    }
    // List nodes keep their address, so the reference holds until the tween is removed.
    return m_tweens.emplace_back(std::move(tween));
}

void Tweener::update(float ms)
{
    m_updating = true;
    // Freeing a tween's callbacks can destroy objects that use the tweener, so that waits until the list is whole.
    std::list<TweenerParam> over;
    // A tween that a callback adds lands at the end of the list and is still reached in this
    // update.
    for (auto tween = m_tweens.begin(); tween != m_tweens.end();) {
        if (tween->target.isDestroyed() || step(*tween, ms))
            over.splice(over.end(), m_tweens, tween++);
        else
            ++tween;
    }
    m_updating = false;
    removeKilled();
}

bool Tweener::step(TweenerParam& tween, float ms)
{
    if (!tween.started) {
        notify(&TweenerListener::onStart, tween);
        tween.started = true;
    }
    notify(&TweenerListener::onStep, tween);
    call(tween, tween.stepCallback);

    const float pace = tween.slowMotion ? 1.f / GameUtils::slowMoFactor : 1.f;
    // With a slowMoFactor of 2, 16 ms count as 8; a tween that is not time-based gains 1 whatever
    // `ms` is.
    tween.elapsed += tween.timeBased ? ms * pace : 1.f;

    if (tween.delayFinished)
        return move(tween);

    // A delay of 100 counts from the head start of 30: updates of 16 ms at full pace give 94 after
    // four and 110 after five, which ends it. The motion then starts from 0 in the next update.
    if (tween.elapsed > tween.delay) {
        tween.delayFinished = true;
        tween.elapsed = 0.f;
        call(tween, tween.onDelayEnd);
    }
    return false;
}

bool Tweener::move(TweenerParam& tween)
{
    const float t = std::min(tween.elapsed, tween.time);
    write(tween, [&](const auto& property) {
        return runEquation(tween.transition, tween.equation, t, property.start, property.end - property.start,
                           tween.time);
    });
    if (tween.elapsed < tween.time)
        return false;

    if (tween.repeat >= 0 || tween.reverseCount >= 0)
        startOver(tween);
    if (tween.repeat >= 0)
        return false;

    complete(tween);
    return true;
}

void Tweener::complete(TweenerParam& tween)
{
    write(tween, [](const auto& property) { return property.end; });
    notify(&TweenerListener::onComplete, tween);
    call(tween, tween.completeCallback);
    call(tween, tween.onComplete);
}

void Tweener::notify(void (TweenerListener::*event)(TweenerParam&), TweenerParam& tween) const
{
    // The copy lets a listener add or remove listeners during the event; one removed then is still
    // called, so it must stay alive until the event ends.
    for (TweenerListener* listener : std::vector(m_listeners))
        (listener->*event)(tween);
}

void Tweener::killTweensOf(const Owner& owner)
{
    killIf([&](const TweenerParam& tween) { return tween.target.is(owner); });
}

void Tweener::killTweensOf(const float* property)
{
    killIf([&](const TweenerParam& tween) {
        return property && std::ranges::count(tween.properties, property, &TweenerParam::Property::target) > 0;
    });
}

void Tweener::killAllTweens()
{
    killIf([](const TweenerParam&) { return true; });
}

void Tweener::removeTween(const TweenerParam& tween)
{
    killIf([&](const TweenerParam& candidate) { return &candidate == &tween; });
}

bool Tweener::hasTweensOf(const Owner& owner) const
{
    return std::ranges::any_of(m_tweens, [&](const TweenerParam& tween) { return tween.target.is(owner); });
}

void Tweener::killIf(const std::function<bool(const TweenerParam&)>& matches)
{
    for (TweenerParam& tween : m_tweens)
        tween.kill = tween.kill || matches(tween);
    if (!m_updating)
        removeKilled();
}

void Tweener::removeKilled()
{
    // Destroyed after the loop, so that destructors of captured objects which kill more tweens
    // find a whole list.
    std::list<TweenerParam> killed;
    for (auto tween = m_tweens.begin(); tween != m_tweens.end();) {
        if (tween->kill)
            killed.splice(killed.end(), m_tweens, tween++);
        else
            ++tween;
    }
}

float Tweener::runEquation(Transition transition, Equation equation, float t, float b, float c, float d)
{
    // No duration means the end value at once: b = 2 and c = 3 give 5.
    if (d <= 0.f)
        return b + c;

    const Easing& easing = Easing::of(transition);
    switch (equation) {
    case Equation::In: return easing.easeIn(t, b, c, d);
    case Equation::Out: return easing.easeOut(t, b, c, d);
    case Equation::InOut: return easing.easeInOut(t, b, c, d);
    }
    return 0.f;
}

void Tweener::removeListener(TweenerListener* listener)
{
    if (std::erase(m_listeners, listener) > 0)
        engine::log("\n-Listener removed");
}

void Tweener::setFunction(short transition)
{
    if (transition <= LARGEST_DEFAULT_TRANSITION)
        m_defaultTransition = transition;
}

} // namespace tween
