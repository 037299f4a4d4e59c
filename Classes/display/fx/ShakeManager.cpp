/*
 * Produces the screen's shake as the sum of independent generators. Each step drops the finished
 * ones, advances the rest and keeps the scaled total, which getShift returns until the next step
 * or clearAll.
 */
#include "display/fx/ShakeManager.h"

#include "LevelScene.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"

using namespace engine;

namespace {

constexpr MinMaxData FIRST_SWING{15, 30};
constexpr MinMaxData FIRST_SWING_FRAMES{0.7f, 1.3f};
constexpr float SMALLEST_SWING = 4;

} // namespace

ExplosionShake::ExplosionShake(float x, float y)
    : m_amplitude{x * FIRST_SWING.getValue(), y * FIRST_SWING.getValue()},
      m_period(FIRST_SWING_FRAMES.getValue() / GameUtils::DESIGN_FPS),
      m_timeLeft(m_period)
{}

Vec2 ExplosionShake::generateShift(float step)
{
    m_timeLeft -= step;
    if (m_timeLeft < 0) {
        m_period *= 2;
        m_timeLeft = m_period;
        // The minus sign reverses the swing. A first swing of 20 goes on to -10, 5 and -2.5, and
        // the last is below 4 and ends the shake.
        m_amplitude = m_amplitude * -0.5f;
        finished = m_amplitude.length() < SMALLEST_SWING;
    }
    return m_amplitude;
}

ShakeManager::ShakeManager()
{
    if (!instance)
        instance = this;
}

ShakeManager::~ShakeManager()
{
    if (instance == this)
        instance = nullptr;
}

Vec2 ShakeManager::generateShift(float step)
{
    // Done before advancing, so a generator's final shift still counts in the step that finished
    // it.
    std::erase_if(m_generators, [](const auto& generator) { return generator->finished; });
    Vec2 total;
    for (const auto& generator : m_generators)
        total += generator->generateShift(step);
    m_shift = total * (LevelScene::instance ? LevelScene::instance->getScale() : 1);
    return m_shift;
}

void ShakeManager::clearAll()
{
    m_generators.clear();
    m_shift = {};
}
