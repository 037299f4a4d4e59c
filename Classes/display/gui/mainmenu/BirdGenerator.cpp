/*
 * Counts down to the next flock, releases it from the left of the menu, and draws a new wait.
 */
#include "display/gui/mainmenu/BirdGenerator.h"

#include "display/gui/mainmenu/BackBirdObject.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "utils/GameUtils.h"

void BirdGenerator::setNextBirdTime(bool first)
{
    // With a random value of 0 the wait is 3.5 s, or 1.05 s for the first flock.
    m_untilFlock = (3.5f + 15 * GameUtils::random()) * (first ? 0.3f : 1.f);
}

void BirdGenerator::update(float dt)
{
    m_untilFlock -= dt;
    if (m_untilFlock > 0)
        return;

    const int count = 2 + GameUtils::drawModulo(10);
    engine::Vec2 heading{1, 1};
    // Turned once for the whole flock, so its birds fly in parallel.
    GameUtils::rotatePoint(heading, -25 - 15 * GameUtils::random());
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 start{-320 - 200 * GameUtils::random(), 20 + 80 * GameUtils::random()};
        MainMenu::instance->createObject<BackBirdObject>(start, heading);
    }
    setNextBirdTime(false);
}
