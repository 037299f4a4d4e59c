#include "display/fx/LuckPotionSprite.h"

#include "display/animation/AnimatedNode.h"
#include "objects/character/SheepObject.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr int DEPTH = 950;
constexpr int SPARK_COUNT = 25;
constexpr float SPARK_FPS = 30;
/// About how long a spark rests between two twinkles.
constexpr int REST_FRAMES = 100;
constexpr float RING_RADIUS = 0.85f * SheepObject::OUTER_RADIUS;

void placeOnRing(Node& spark, float degrees)
{
    Vec2 position{0, RING_RADIUS};
    GameUtils::rotatePoint(position, degrees);
    spark.setPosition(position);
}

/// From 0.9 to 1.1 times 3.3 s.
float drawTwinklePeriod()
{
    return (GameUtils::random() * (1.1f - 0.9f) + 0.9f) * 3.3f;
}

} // namespace

LuckPotionSprite::LuckPotionSprite() : PotionEffect(PotionType::Luck, DEPTH)
{
    for (int i = 0; i < SPARK_COUNT; ++i)
        addSpark();
    GameUtils::setRecursiveAddBlending(this);
}

// Each starts somewhere in its cycle of twinkle and rest, so that they never blink together.
void LuckPotionSprite::addSpark()
{
    AnimatedNode* spark = addChild(AnimatedNode::create("luck potion particle", 1 / SPARK_FPS));
    spark->stopAtLastFrame();
    spark->setScale(0.85f);
    // Those that twinkle from the start would otherwise do so at the character's middle, off the ring. They are spread
    // round it without a draw, which would move every number drawn after them.
    placeOnRing(*spark, 360.f * static_cast<float>(m_animations.size()) / SPARK_COUNT);
    m_animations.push_back(spark);

    const int frames = spark->getFrameCount();
    // The draw before the phase is passed over; a seeded game replays only with it.
    (void)GameUtils::draw();
    const int phase = GameUtils::drawModulo(frames + REST_FRAMES);
    const bool twinkling = phase < frames;
    if (twinkling)
        spark->gotoAndPlay(phase);
    else
        spark->gotoAndStop(spark->getLastFrame());
    spark->setVisible(twinkling);
    m_countdowns.push_back(static_cast<float>(twinkling ? REST_FRAMES : phase - frames) / SPARK_FPS);
}

void LuckPotionSprite::enable()
{
    PotionEffect::enable();
    fade(m_alpha, 1, 290);
}

void LuckPotionSprite::disable()
{
    PotionEffect::disable();
    fade(m_alpha, 0, 350);
}

void LuckPotionSprite::update(float dt)
{
    PotionEffect::update(dt);
    setScale(getBaseScale() * 1.1f);
    setOpacity(m_alpha * 255);
    setVisible(m_alpha > INVISIBLE_ALPHA);

    for (std::size_t i = 0; i < m_animations.size(); ++i) {
        AnimatedNode& spark = *m_animations[i];
        m_countdowns[i] -= isRunPaused() ? 0 : dt;
        if (m_countdowns[i] < 0) {
            m_countdowns[i] = drawTwinklePeriod();
            spark.gotoAndPlay(0);
            placeOnRing(spark, 360 * GameUtils::random());
        }
        spark.setVisible(spark.getCurrentFrame() != spark.getLastFrame());
    }
}
