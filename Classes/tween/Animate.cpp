/*
 * Collects a tween's settings in a TweenerParam and hands it to the tweener when the Builder is
 * destroyed.
 */
#include "tween/Animate.h"

tween::Tweener& tweener()
{
    // Tweener::instance must be set before the first Builder ends.
    return *tween::Tweener::instance;
}

namespace tween {

Builder::~Builder()
{
    tweener().addTween(std::move(m_tween));
}

Builder& Builder::to(float& property, float end)
{
    m_tween.addProperty(&property, end);
    return *this;
}

Builder& Builder::after(float delayMs)
{
    m_tween.delay = delayMs;
    return *this;
}

Builder& Builder::inRealTime(bool on)
{
    // Stored the other way round: real time means no slow motion.
    m_tween.slowMotion = !on;
    return *this;
}

Builder& Builder::onDelayEnd(std::function<void()> callback)
{
    m_tween.onDelayEnd = std::move(callback);
    return *this;
}

Builder& Builder::then(std::function<void()> callback)
{
    m_tween.onComplete = std::move(callback);
    return *this;
}

} // namespace tween
