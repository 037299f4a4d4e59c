#pragma once

#include "tween/TweenerParam.h"

#include <list>
#include <vector>

namespace tween {

/// Hears of every tween's progress.
class TweenerListener {
public:
    virtual ~TweenerListener() = default;

    virtual void onStart(TweenerParam& tween) = 0;
    virtual void onStep(TweenerParam& tween) = 0;
    virtual void onComplete(TweenerParam& tween) = 0;
};

/// Runs all tweens, in the order they were added. A tween that is killed during an update still takes its step in
/// that update. One whose owner has been destroyed never writes or calls back again, so destructors need not kill.
class Tweener {
public:
    static inline Tweener* instance = nullptr;

    Tweener();
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// The properties start from the values that they have now.
    TweenerParam& addTween(TweenerParam tween);
    void update(float ms);

    /// Killed tweens leave their properties as they are and do not call back.
    void killTweensOf(const Owner& owner);
    void killTweensOf(const float* property);
    void killAllTweens();
    void removeTween(const TweenerParam& tween);
    [[nodiscard]] bool hasTweensOf(const Owner& owner) const;

    /// The value of a curve; see Easing for the letters. An equation that does not exist gives 0.
    [[nodiscard]] static float runEquation(Transition transition, Equation equation, float t, float b, float c,
                                           float d);
    [[nodiscard]] static float runEquation(int transition, int equation, float t, float b, float c, float d)
    {
        return runEquation(static_cast<Transition>(transition), static_cast<Equation>(equation), t, b, c, d);
    }

    void addListener(TweenerListener* listener) { m_listeners.push_back(listener); }
    void removeListener(TweenerListener* listener);

    /// Stores a default transition, by its number, for callers that want one.
    void setFunction(short transition);
    [[nodiscard]] short getFunction() const { return m_defaultTransition; }

private:
    /// Returns whether the tween is over.
    bool step(TweenerParam& tween, float ms);
    bool move(TweenerParam& tween);
    void complete(TweenerParam& tween);
    void notify(void (TweenerListener::*event)(TweenerParam&), TweenerParam& tween) const;
    void killIf(const std::function<bool(const TweenerParam&)>& matches);
    void removeKilled();

    std::list<TweenerParam> m_tweens;
    std::vector<TweenerListener*> m_listeners;
    bool m_updating = false;
    short m_defaultTransition = 0;
};

} // namespace tween
