/*
 * Tracks a single finger from touch to release and derives its sideways travel, side and smoothed
 * heading. A touch starts the tracking, each move updates the values, and the end clears them;
 * others read them through getSample or the getters. Only the touch whose id is stored counts.
 */
#include "display/gestures/SpeedGestureRecognizer.h"

#include "AppScene.h"
#include "utils/GameUtils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float ACTIVATION_TRAVEL = 5.f;
/// How far each move turns the heading toward its own direction.
constexpr float HEADING_RESPONSE = 0.6f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

} // namespace

SpeedGestureRecognizer::SpeedGestureRecognizer()
{
    instance = this;
}

SpeedGestureRecognizer::~SpeedGestureRecognizer()
{
    if (instance == this)
        instance = nullptr;
}

CollectData SpeedGestureRecognizer::getSample() const
{
    return {.swipe = m_activated,
            .beyondThreshold = testActivation(),
            .heading = m_heading,
            .travel = m_travel,
            .gestureId = m_gestureId,
            .startX = m_startLocation.x,
            .startY = m_startLocation.y};
}

bool SpeedGestureRecognizer::testActivation() const
{
    return m_travel >= ACTIVATION_TRAVEL;
}

void SpeedGestureRecognizer::stopRecognizing()
{
    m_tracking = false;
    m_activated = false;
    m_stopTime = now();
}

bool SpeedGestureRecognizer::onTouchBegan(const Touch& touch, Event& /*event*/)
{
    // The same id again means that the end of the tracked touch was lost.
    if (m_touchId == touch.id) {
        stopRecognizing();
        m_touchId.reset();
    }
    // A second finger cancels the drag. The first one's id stays stored, so its moves are ignored
    // and no new drag starts until it lifts.
    if (isRecognizing()) {
        setRecognizing(false);
        return false;
    }
    if (!m_touchId)
        startTracking(touch);
    return true;
}

void SpeedGestureRecognizer::startTracking(const Touch& touch)
{
    m_touchId = touch.id;
    setRecognizing(true);
    m_tracking = true;
    m_startLocation = m_previousLocation = m_currentLocation = touch.location;
    m_travel = 0.f;
    m_heading = 0.f;
    m_moveCount = 0;
    // Raised here and again at the end, so the first drag has id 1, the pause after it 2 and the
    // next drag 3.
    ++m_gestureId;
}

void SpeedGestureRecognizer::onTouchMoved(const Touch& touch, Event& /*event*/)
{
    if (m_touchId != touch.id || !isRecognizing())
        return;

    ++m_moveCount;
    // Measured before the new location is stored. After a start at x = 100, a move to 110 gives
    // travel 0, and the next move, wherever it goes, gives 10 and activates the drag.
    m_travel = std::abs(m_currentLocation.x - m_startLocation.x);
    m_side = m_currentLocation.x > m_startLocation.x ? 1 : -1;
    if (testActivation()) {
        m_activated = true;
        if (AppScene::instance)
            AppScene::instance->checkSpeedGesture();
    }

    m_previousLocation = std::exchange(m_currentLocation, touch.location);
    steerHeading();
}

void SpeedGestureRecognizer::steerHeading()
{
    const Vec2 move = m_currentLocation - m_previousLocation;
    // Turns the mathematical angle into a compass one: a move straight right has atan2 0 and
    // becomes 90, one straight up has 90 and becomes 0.
    const float direction = 90.f - std::atan2(move.y, move.x) * DEGREES_PER_RADIAN;
    // The first move has no earlier heading to blend with, and the reset value of 0 would pull it
    // toward up.
    m_heading = m_moveCount == 1 ? direction : GameUtils::lerpAngle(m_heading, direction, HEADING_RESPONSE);
}

void SpeedGestureRecognizer::onTouchEnded(const Touch& touch, Event& /*event*/)
{
    if (m_touchId != touch.id)
        return;

    m_touchId.reset();
    setRecognizing(false);
    stopRecognizing();
    ++m_gestureId;
    m_heading = 0.f;
    m_travel = 0.f;
}
