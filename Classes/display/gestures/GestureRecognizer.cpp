/*
 * Connects a layer to touch events and gives its subclasses the shared tools for recognising
 * gestures. The constructor binds the listener to the virtual touch handlers, so a subclass
 * supplies only those and reports through gestureRecognized.
 */
#include "display/gestures/GestureRecognizer.h"

#include "AppScene.h"
#include "utils/GameUtils.h"

using namespace engine;

GestureRecognizer::GestureRecognizer()
{
    setTouchListener({.onBegan = std::bind_front(&GestureRecognizer::onTouchBegan, this),
                      .onMoved = std::bind_front(&GestureRecognizer::onTouchMoved, this),
                      .onEnded = std::bind_front(&GestureRecognizer::onTouchEnded, this)});
}

void GestureRecognizer::onEnter()
{
    setContentSize(getParent()->getContentSize());
    setPosition(getParent()->getPosition());
    m_bounds = {0.f, 0.f, GameUtils::screenWidth, GameUtils::screenHeight};
}

void GestureRecognizer::gestureRecognized(const TapGesture& gesture) const
{
    // Without a target the gesture is dropped.
    if (m_target)
        m_target(gesture);
}

float GestureRecognizer::now()
{
    // Reads 0 while there is no root scene.
    return AppScene::instance ? AppScene::instance->getClock() : 0.f;
}
