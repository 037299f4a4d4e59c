/*
 * Swings a progress value between 0 and 1, turning round at whichever end it passes, and maps it
 * to the node's scale; while paused it stays at 0.
 */
#include "display/gui/NodePulsar.h"

#include <algorithm>

void NodePulsar::update(float dt)
{
    m_progress = m_active ? m_progress + m_direction * dt * m_speed : 0.f;
    if (m_direction > 0.f ? m_progress > 1.f : m_progress < 0.f)
        m_direction = -m_direction;
    m_progress = std::clamp(m_progress, 0.f, 1.f);
    setScale(m_range.getValue(m_progress));
}
