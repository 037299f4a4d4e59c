/*
 * Throws one piece of a hit's debris toward the middle of the screen, and destroys it once it has
 * shrunk to nothing or fallen out below. Choosing a look yields a Debris, which carries the node
 * and the factors that set its flight apart. The constructor places the node, draws a random speed
 * common to all looks and then applies those factors; update moves the piece and shrinks it after
 * any delay.
 */
#include "objects/rocks/WallHitRock.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "objects/Tumble.h"
#include "objects/character/HitSplash.h"
#include "objects/character/SheepObject.h"
#include "objects/rocks/Stones.h"
#include "upgrade/SaveManager.h"

using namespace engine;

namespace {

constexpr float RED_PROBABILITY = 0.82f;
constexpr MinMaxData CHIP_SCALE{0.6f, 1.85f};
constexpr float GONE_BELOW_SCREEN = -100;

/// What a piece looks like, and how its flight differs from a stone's.
struct Debris {
    Node* node = nullptr;
    float scale = 1;
    Vec2 speedFactor{1, 1};
    float gravityFactor = 1;
    float spinFactor = 1;
    int depthOffset = 0;
    float fadeDelay = 0;
    float fadeTime = 0; ///< 0 never fades.
};

float draw(float min, float max)
{
    return MinMaxData{min, max}.getValue();
}

Debris createChip(const HitSplash& hit)
{
    const float scale = CHIP_SCALE.getValue();
    // Red needs all three: the draw, a hit that was not dodged, and the player's setting. The
    // scale then lies between 0.6 * 0.2 = 0.12 and 1.85 * 0.7, about 1.3.
    if (GameUtils::random() < RED_PROBABILITY && !hit.dodged && SaveManager::instance->isBloodyHurtsEnabled()) {
        return {.node = Sprite::create("small rock red.png"),
                .scale = scale * draw(0.2f, 0.7f),
                .speedFactor = {1.5f, 1.5f},
                .gravityFactor = 3,
                .depthOffset = 100};
    }
    // Variant 0 sheds the big pictures 7 to 10, any other variant the small ones 1 to 3.
    const int number = hit.obstacleVariant != 0 ? GameUtils::drawModulo(3) + 1 : GameUtils::drawModulo(4) + 7;
    return {.node = Stones::create(number), .scale = scale};
}

Debris createCatParticle()
{
    const float scale = CHIP_SCALE.getValue() * 0.85f;
    switch (GameUtils::drawModulo(3)) {
    case 0: return {.node = Sprite::create("cat particle1.png"), .scale = scale * draw(0.5f, 1), .fadeTime = 0.3f};
    case 1:
        return {.node = Sprite::create("cat particle2.png"),
                .scale = scale * draw(0.8f, 1.1f) * 0.75f,
                .speedFactor = {0.7f, 0.7f},
                .gravityFactor = 0.3f,
                .spinFactor = 0,
                .fadeDelay = 0.3f,
                .fadeTime = 0.1f};
    default: return {.node = Sprite::create("cat particle3.png"), .scale = scale * draw(0.8f, 1.1f), .fadeTime = 0.3f};
    }
}

Node* createCrystalShard()
{
    AnimatedNode* shard = AnimatedNode::create("crystal particle anim", 1.f / 25);
    // Starts at a random frame, so that the shards of one burst do not animate in step.
    shard->gotoAndPlay(GameUtils::drawModulo(shard->getLastFrame()));
    return shard;
}

Debris createSeasonalShard(int index)
{
    Debris shard{.speedFactor = {1.4f, 1}, .gravityFactor = 0.7f};
    // Each case has to set the node, because the constructor uses it without a check. A new season
    // therefore needs a case here.
    switch (AppScene::instance->getSeason()) {
    case Season::Egypt:
        shard.node = Sprite::create("sarcophagus particle.png");
        shard.scale = draw(0.3f, 1.2f);
        break;
    case Season::Winter:
        shard.node = createCrystalShard();
        shard.scale = draw(0.5f, 1.5f);
        break;
    case Season::Forest:
        shard.node = Sprite::create("fern particle.png");
        shard.scale = draw(0.5f, 1.1f) * 0.8f;
        shard.spinFactor = 0.3f;
        shard.gravityFactor = 0.5f;
        break;
    case Season::Usual:
        shard.node = Sprite::create("mushroom.png");
        // The first of a burst is the largest, and from index 2 on they share 0.52. The index must
        // not be negative; CHIP, which is, goes another way in createDebris.
        shard.scale = std::array{1.3f, 0.65f, 0.52f}[std::min(index, 2)];
        shard.spinFactor = 0.7f;
        break;
    }
    return shard;
}

Debris createDebris(const HitSplash& hit, int index)
{
    if (index != WallHitRock::CHIP)
        return createSeasonalShard(index);
    // In a seasonal hit even the second cat's own pieces are chips.
    return hit.character == SheepIds::Cat2 && !hit.seasonal ? createCatParticle() : createChip(hit);
}

} // namespace

WallHitRock::WallHitRock(Vec2 position, const HitSplash& hit, int index, int z)
{
    const Debris debris = createDebris(hit, index);
    debris.node->setScale(debris.scale);
    init(LevelScene::instance->addChild(debris.node, z + debris.depthOffset));
    setPos(position);
    m_fadeDelay = debris.fadeDelay;
    // The rate is in scale per second, so fadeTime is how long a scale of 1 lasts: 0.3 gives about
    // 3.3 a second, and a piece of scale 0.5 is gone in 0.15 seconds. Zero is kept out of the
    // division and means no shrinking.
    m_shrinkRate = debris.fadeTime > 0 ? 1 / debris.fadeTime : 0;

    // Needs the position to be set, since it aims by x, and has to run before the factors, since
    // it overwrites both speeds and the gravity.
    setSpeed();
    vx *= debris.speedFactor.x;
    vy *= debris.speedFactor.y;
    gravity *= debris.gravityFactor;
    angularSpeed = drawTumbleSpeed() * debris.spinFactor;
}

void WallHitRock::setSpeed()
{
    Vec2 velocity{0, draw(300, 1000)};
    GameUtils::rotatePoint(velocity, draw(0, 180));
    vy = velocity.y * draw(0.5f, 1.15f);
    // The rotation may leave x with either sign; copysign keeps only its size and points it to the
    // middle.
    vx = std::copysign(velocity.x * draw(0.4f, 1), x < GameUtils::screenWidth / 2 ? 1.f : -1.f);
    gravity = GameUtils::GRAVITY * draw(0.5f, 1);
}

void WallHitRock::update(float dt)
{
    const float step = SheepObject::slowedByDeath(dt);
    GameObject::update(step);
    // A piece with a shrink rate of 0 keeps its scale and goes only by falling below the screen.
    if (m_fadeDelay > 0)
        m_fadeDelay -= step;
    else
        m_sprite->setScale(std::max(m_sprite->getScale() - step * m_shrinkRate, 0.f));
    if (m_sprite->getScale() <= 0 || y < GONE_BELOW_SCREEN)
        prepareToDestruction();
}
