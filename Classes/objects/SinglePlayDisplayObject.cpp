/*
 * Runs an animation as a moving game object and marks it for destruction in the first update that
 * finds it stopped, looped or at its loop limit. An optional delay suspends all of this, motion
 * included.
 */
#include "objects/SinglePlayDisplayObject.h"

#include "display/animation/AnimatedNode.h"

SinglePlayDisplayObject::SinglePlayDisplayObject(AnimatedNode* animation, int loopCount, float compensation)
    : GameObject(animation), m_animation(animation), m_loopCount(loopCount), m_playingCompensation(compensation)
{
    x = animation->getPositionX();
    y = animation->getPositionY();
    animation->stopAtLastFrame();
    enableSpeedCompensation(compensation);
    // m_delay is still -1 here, so this update runs in full; a delay has to be set afterwards.
    SinglePlayDisplayObject::update(0.f);
}

void SinglePlayDisplayObject::setDelay(float seconds)
{
    m_delay = seconds;
    if (seconds <= 0.f)
        return;
    m_animation->setVisible(false);
    m_animation->stop();
    enableSpeedCompensation(1.f);
}

void SinglePlayDisplayObject::update(float dt)
{
    if (m_delay > 0.f) {
        m_delay -= dt;
        // The update that ends the delay carries on below with its whole dt.
        if (m_delay > 0.f)
            return;
        m_animation->setVisible(true);
        m_animation->play();
        enableSpeedCompensation(m_playingCompensation);
    }

    GameObject::update(dt);
    if (isOver())
        prepareToDestruction();
}

bool SinglePlayDisplayObject::isOver() const
{
    return !m_animation->isPlaying() || m_animation->hasLooped() ||
           (m_loopCount > 0 && m_animation->getLoopCount() >= m_loopCount);
}
