/*
 * Drops a single stone of random size, spin and speed past the screen, starting hidden above the
 * top edge. The constructor draws each random value once; update first counts down the delay, then
 * shows the stone, moves it and gives it up for destruction below the bottom edge.
 */
#include "objects/rocks/FinalTopHitRock.h"

#include "LevelScene.h"
#include "objects/Tumble.h"
#include "objects/character/SheepObject.h"
#include "objects/rocks/Stones.h"
#include "utils/ZOrder.h"

namespace {

constexpr MinMaxData APPEAR_DELAY{0.0001f, 0.35f};
constexpr MinMaxData SCALE{0.95f, 1.65f};
constexpr MinMaxData SIDEWAYS_SPEED{-200, 200};
constexpr MinMaxData FALL_SPEED{-2200, -13500};
constexpr MinMaxData GRAVITY{-4500, -14000};
constexpr float OFF_SCREEN = 100;

} // namespace

FinalTopHitRock::FinalTopHitRock() : m_appearDelay(APPEAR_DELAY.getValue())
{
    init(LevelScene::instance->addChild(Stones::createAny(Stones::drawBig()), ZOrder::BACK_SMALL_ROCK));
    m_sprite->setScale(SCALE.getValue());
    m_sprite->setVisible(false);
    setPos(GameUtils::random() * GameUtils::screenWidth, GameUtils::screenHeight + OFF_SCREEN);
    angularSpeed = drawTumbleSpeed();
    vx = SIDEWAYS_SPEED.getValue();
    vy = FALL_SPEED.getValue() * GameUtils::screenFactor;
    gravity = GRAVITY.getValue() * GameUtils::screenFactor;
}

void FinalTopHitRock::update(float dt)
{
    // Visibility is the state here. The delay runs on the plain step, while the fall takes its
    // step from slowedByDeath.
    if (!m_sprite->isVisible()) {
        m_appearDelay -= dt;
        if (m_appearDelay >= 0)
            return;
        m_sprite->setVisible(true);
    }
    GameObject::update(SheepObject::slowedByDeath(dt));
    if (y < -OFF_SCREEN)
        prepareToDestruction();
}
