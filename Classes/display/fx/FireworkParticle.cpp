/*
 * Sets off volleys of rockets and flies each one through its burst. spawnParticles creates all of
 * them at once and staggers them by start delay alone, while the constructor draws each rocket's
 * size, velocity and fuse. From then on update runs the rocket by itself: it waits hidden, flies
 * and brakes, starts the burst, and asks for destruction at the end.
 */
#include "display/fx/FireworkParticle.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/GameScene.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int DEPTH = 1000000000;
constexpr MinMaxData SCALE{0.95f, 2};
constexpr MinMaxData LAUNCH_SPEED{610 * 1.3f, 800 * 1.3f};
constexpr MinMaxData LAUNCH_ANGLE{-15, 15};
constexpr MinMaxData BURST_DELAY{0.3f, 0.6f};
constexpr float BRAKING = 0.65f;

/// In fractions of the screen's width.
constexpr std::array VOLLEY_OFFSETS{0.f, -0.26f, 0.26f};
constexpr float SECONDS_BETWEEN_VOLLEYS = 0.8f;

} // namespace

std::vector<FireworkParticle*> FireworkParticle::spawnParticles(Vec2 position, Node* parent, int count,
                                                                GameScene* scene, float delay)
{
    std::vector<FireworkParticle*> rockets;
    // With a count of 5, a delay of 0 and x = 500 on a screen 1000 wide, five rockets each start
    // at x = 500, 240 and 760, after 0, 0.8 and 1.6 seconds.
    for (const float offset : VOLLEY_OFFSETS) {
        const float volleyX = position.x + offset * GameUtils::screenWidth;
        for (int i = 0; i < count; ++i)
            rockets.push_back(scene->createObject<FireworkParticle>(volleyX, position.y, parent, scene, delay));
        delay += SECONDS_BETWEEN_VOLLEYS;
    }
    return rockets;
}

FireworkParticle::FireworkParticle(float startX, float startY, Node* parent, GameScene* scene, float startDelay)
    : GameObject(nullptr, scene), m_burst(AnimatedNode::create("ferwork anim")), m_startDelay(startDelay)
{
    setObjectType(GameObjectType::Particle);
    GameUtils::setRecursiveAddBlending(m_burst);
    m_burst->stopAtLastFrame();
    m_burst->stop();
    m_burst->setRotation(360 * GameUtils::random());
    m_burst->setScale(SCALE.getValue());
    m_burst->setVisible(false);
    init(parent->addChild(m_burst, DEPTH));
    setPos(startX, startY);

    Vec2 velocity{0, LAUNCH_SPEED.getValue()};
    GameUtils::rotatePoint(velocity, LAUNCH_ANGLE.getValue());
    vx = velocity.x;
    vy = velocity.y;
    gravity = GameUtils::GRAVITY * 0.3f;
    m_playDelay = BURST_DELAY.getValue();
}

void FireworkParticle::update(float dt)
{
    // Being hidden doubles as the waiting state, so neither flight nor fuse advances before the
    // start delay has run out.
    if (!m_burst->isVisible()) {
        m_startDelay -= dt;
        if (m_startDelay > 0)
            return;
        m_burst->setVisible(true);
    }

    speedFactorX = speedFactorY = std::max(speedFactorX - BRAKING * dt, 0.f);
    GameObject::update(dt);
    // Once the fuse is at or below zero this block is skipped, so play is called a single time.
    if (m_playDelay > 0) {
        m_playDelay -= dt;
        if (m_playDelay <= 0)
            m_burst->play();
    }
    if (m_burst->getCurrentFrame() == m_burst->getLastFrame() || y < -100)
        prepareToDestruction();
}
