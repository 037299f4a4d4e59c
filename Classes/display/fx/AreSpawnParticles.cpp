/*
 * Spawns short sparkle animations on a circle around a target or around the parent's origin, and
 * recycles them through a pool. A sparkle moves from the pool to the active list when it spawns
 * and returns once its animation has stopped. When the target is destroyed spawning ends, the
 * remaining sparkles play out, and then the object asks for its own destruction.
 */
#include "display/fx/AreSpawnParticles.h"

#include "display/animation/AnimatedNode.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr int POOL_GROWTH = 10;

} // namespace

AreSpawnParticles::AreSpawnParticles(Style style, GameObject* target, Node* parent)
    : m_style(std::move(style)), m_target(target), m_parent(parent)
{
    target->addDestroyCallee(this, true);
    addAnimationsToPool();
}

AreSpawnParticles::~AreSpawnParticles()
{
    // Active sparkles hang on the parent node, so they have to be taken down here; those in the
    // pool have no parent.
    for (AreaParticleData& particle : m_active)
        GameUtils::destroySprite(particle.sparkle);
}

void AreSpawnParticles::onObjectDestroy(GameObject* object)
{
    if (object == m_target)
        m_target = nullptr;
    GameObject::onObjectDestroy(object);
}

void AreSpawnParticles::addAnimationsToPool()
{
    for (int i = 0; i < POOL_GROWTH; ++i) {
        AnimatedNode* sparkle = AnimatedNode::create(m_style.animation, 1.f / 30);
        GameUtils::setRecursiveAddBlending(sparkle);
        // Stopping at the last frame is what lets moveSparkles see that a sparkle is done. The
        // stop below keeps it idle while it is pooled.
        sparkle->stopAtLastFrame();
        sparkle->stop();
        m_pool.emplace_back(sparkle);
    }
}

void AreSpawnParticles::update(float dt)
{
    const float step = SheepObject::slowedByDeath(dt);
    if (m_target) {
        // Spawns as often as the step demands and carries the remainder over: with 0.02 left, a
        // step of 0.05 and an interval of 0.02, the timer goes -0.03, -0.01, 0.01 and two sparkles
        // appear. The intervals must be positive for the loop to end.
        for (m_spawnTimer -= step; m_spawnTimer <= 0; m_spawnTimer += m_style.interval.getValue())
            spawnSparkle();
    } else if (m_active.empty()) {
        prepareToDestruction();
    }
    moveSparkles(step);
}

void AreSpawnParticles::spawnSparkle()
{
    if (m_pool.empty())
        addAnimationsToPool();
    AnimatedNode* sparkle = m_pool.front().get();
    check(!sparkle->getParent());
    // The pointer comes from the pool's front entry, so it is listed as active before that entry
    // is dropped.
    m_active.push_back({sparkle, m_style.followTarget ? m_target->vy : 0});
    m_pool.pop_front();

    // Turning a point at full radius by a random angle puts the sparkle on the circle's edge, not
    // inside it.
    Vec2 point{0, m_style.radius};
    GameUtils::rotatePoint(point, 360 * GameUtils::random());
    // The depth is drawn before the scale, so that a seeded game replays the same sparkles.
    const auto depth = static_cast<int>(m_style.depth.getValue());
    // The target's position is read only here; afterwards the sparkle moves vertically on its own.
    sparkle->setPosition(m_style.followTarget ? point + m_target->getPos() : point);
    sparkle->setScale(m_style.scale.getValue());
    sparkle->gotoAndPlay(0);
    m_parent->addChild(sparkle, depth);
}

void AreSpawnParticles::moveSparkles(float dt)
{
    for (auto& [sparkle, verticalSpeed] : m_active) {
        if (sparkle->isPlaying()) {
            // Speed changes before position: from rest, an acceleration of -100 over 0.1 gives -10
            // and a move of -1.
            verticalSpeed += dt * m_style.verticalAcceleration;
            sparkle->setPositionY(sparkle->getPositionY() + dt * verticalSpeed);
        } else {
            sparkle->removeFromParent(Cleanup::No);
            m_pool.push_back(sparkle);
        }
    }
    // Repeats the loop's isPlaying test, so exactly the sparkles just returned to the pool leave
    // the list. Nothing in between may restart one.
    std::erase_if(m_active, [](const AreaParticleData& particle) { return !particle.sparkle->isPlaying(); });
}
