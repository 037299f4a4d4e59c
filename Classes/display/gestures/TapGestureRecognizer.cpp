/*
 * Turns a touch into a tap by keeping where and when it began and comparing both with its release.
 * onTouchBegan() has to run first, since onTouchEnded() measures against what it stored.
 */
#include "display/gestures/TapGestureRecognizer.h"

using namespace engine;

namespace {

/// So long that holding still never spoils a tap.
constexpr float LONGEST_PRESS_SECONDS = 350.f;
constexpr float FARTHEST_RELEASE = 20.f;

} // namespace

bool TapGestureRecognizer::onTouchBegan(const Touch& touch, Event& /*event*/)
{
    if (isRecognizing()) {
        setRecognizing(false);
        return false;
    }

    m_pressLocation = touch.location;
    if (!isPositionBetweenBounds(m_pressLocation))
        return false;

    m_pressTime = now();
    setRecognizing(true);
    return true;
}

void TapGestureRecognizer::onTouchEnded(const Touch& touch, Event& event)
{
    setRecognizing(false);
    if (now() - m_pressTime > LONGEST_PRESS_SECONDS ||
        distanceBetweenPoints(m_pressLocation, touch.location) > FARTHEST_RELEASE)
        return;

    // The tap carries the point of the press, which may lie up to 20 units from the release.
    gestureRecognized({m_pressLocation});
    if (getCancelsTouchesInView())
        stopTouchesPropagation(event);
}
