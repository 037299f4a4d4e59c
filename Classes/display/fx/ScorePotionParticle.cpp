/*
 * Flies one spark from a random launch until it drops well below the screen. The constructor draws
 * size, spin, speed, angle and gravity, and update moves the spark, turns it back at the side
 * margins if it may bounce, and ends it.
 */
#include "display/fx/ScorePotionParticle.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "objects/Tumble.h"
#include "objects/character/SheepObject.h"

using namespace engine;

namespace {

constexpr MinMaxData SCALE{0.3f, 1};
constexpr MinMaxData SPEED{600, 1200};
constexpr float SPEED_FACTOR_IN_RUN = 1.5f;
constexpr MinMaxData GRAVITY_FACTOR{0.75f, 1.3f};
constexpr MinMaxData BOUNCE_DAMPING{0.8f, 1};
constexpr float SIDE_MARGIN = 55;
constexpr float LOWEST_Y = -500;

} // namespace

ScorePotionParticle::ScorePotionParticle(GameScene* scene, Vec2 position, const MinMaxData& angles, Node* parent,
                                         int depth, bool bounce)
    : GameObject(nullptr, scene), m_bounce(bounce)
{
    init(parent->addChild(widgets::sprite("score particle.png", {.scale = SCALE.getValue(), .z = depth})));
    GameUtils::setRecursiveAddBlending(getSprite());
    setObjectType(GameObjectType::Particle);
    setPos(position);
    angularSpeed = drawTumbleSpeed();

    Vec2 velocity{0, SPEED.getValue() * (LevelScene::instance ? SPEED_FACTOR_IN_RUN : 1)};
    GameUtils::rotatePoint(velocity, angles.getValue());
    vx = velocity.x;
    vy = velocity.y;
    gravity = GameUtils::GRAVITY * GRAVITY_FACTOR.getValue();
}

void ScorePotionParticle::update(float dt)
{
    GameObject::update(SheepObject::slowedByDeath(dt));
    // The direction counts as well as the place. A spark at x = 50 with vx = -300 is turned to
    // +300, and though it may still be inside the margin of 55 next frame, it is not turned again.
    const bool intoWall = (vx < 0 && x < SIDE_MARGIN) || (vx > 0 && x > GameUtils::screenWidth - SIDE_MARGIN);
    if (m_bounce && intoWall) {
        vx = -vx;
        vy *= BOUNCE_DAMPING.getValue();
    }
    if (getScreenY() < LOWEST_Y)
        prepareToDestruction();
}
