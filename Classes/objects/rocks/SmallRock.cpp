/*
 * Keeps loose stones and lost parts hovering by adding the offsets of two Sways, a narrow and a
 * wide one, to a fixed base position. The constructor picks a stone or a part and sets up the base
 * and the sways; each update advances both and overwrites the position with the sum. Hiding fades
 * m_alpha, which update writes to the sprite, and destruction follows when the fade ends.
 */
#include "objects/rocks/SmallRock.h"

#include "LevelScene.h"
#include "objects/Tumble.h"
#include "objects/character/SheepObject.h"
#include "objects/rocks/Stones.h"
#include "tween/Animate.h"
#include "utils/ZOrder.h"

#include <numbers>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

// A narrow sway rides on a wide one.
constexpr MinMaxData NARROW{60, 155};
constexpr MinMaxData WIDE{130, 260};
constexpr std::array<Sway::Style, 2> STONE_SWAYS{{
    {.amplitude = NARROW, .maxDrift = 37.5f, .edge = 0.2f, .acceleration = 15, .edgeBoost = 2.5f},
    {.amplitude = WIDE, .maxDrift = 12.5f, .edge = 0.2f, .acceleration = 22, .edgeBoost = 2.8f},
}};
constexpr std::array<Sway::Style, 2> PART_SWAYS{{
    {.amplitude = NARROW, .maxDrift = 20, .edge = 0.3f, .acceleration = 15, .edgeBoost = 2.5f},
    {.amplitude = WIDE, .maxDrift = 7.5f, .edge = 0.35f, .acceleration = 22, .edgeBoost = 3.5f},
}};

// Half of the stones swing far beyond the screen, and only pass through now and then.
constexpr MinMaxData NEAR_REACH{1, 2};
constexpr MinMaxData FAR_REACH{5.5f, 9.5f};
constexpr MinMaxData STONE_SCALE{0.5f, 1.3f};
/// A lost part leaves the wall at this speed.
constexpr MinMaxData PART_DRIFT{35, 55};
constexpr float FADE_OUT_MS = 300;

} // namespace

void SmallRock::hideAll()
{
    if (!LevelScene::instance)
        return;
    for (SmallRock* rock : LevelScene::instance->all<SmallRock>())
        rock->hide();
}

SmallRock::SmallRock(Node* part)
{
    setObjectType(TYPE);
    angularSpeed = drawTumbleSpeed();
    if (part)
        becomePart(part);
    else
        becomeStone();
}

void SmallRock::becomeStone()
{
    const bool big = Stones::drawBig();
    init(LevelScene::instance->addChild(Stones::createAny(big), ZOrder::BACK_SMALL_ROCK));
    m_sprite->setScale(STONE_SCALE.getValue());
    m_base = {GameUtils::random() * screenWidth, screenHeight * (GameUtils::random() < 0.75f ? 0.7f : 0.55f)};
    setPos(m_base);
    if (big)
        angularSpeed /= 2;

    const float reach = (GameUtils::randomBool() ? FAR_REACH : NEAR_REACH).getValue();
    // Taken by value, since the reach alters the style: a reach of 6 turns the wide amplitude of
    // 130 to 260 into 780 to 1560.
    for (Sway::Style style : STONE_SWAYS) {
        style.amplitude = {style.amplitude.min * reach, style.amplitude.max * reach};
        // A wider swing gets a slower tempo, or far stones would race across: a reach of 8 gives
        // 0.075 for a big stone and about 0.21 for a small one.
        style.tempo = big ? 0.6f / reach : 1 / std::pow(reach, 0.75f);
        m_sways.emplace_back(style, GameUtils::random() * 2 * std::numbers::pi_v<float>, getScreenPlace());
    }
}

void SmallRock::becomePart(Node* part)
{
    part->setAnchorPoint({0.5f, 0.5f});
    init(LevelScene::instance->addChild(part, ZOrder::BACK_GRADIENT_POS - 100));
    m_base = getPos();
    angularSpeed /= 2;

    // Phase 0 makes the first offset nearly zero, so the part leaves from where it was. A random
    // phase, as the stones have, would make it jump.
    for (const Sway::Style& style : PART_SWAYS)
        m_sways.emplace_back(style, 0.f, getScreenPlace());
    // Sends the part toward the middle, faster than the style's maxDrift of 7.5. The burst dies
    // down by itself: the first advance draws a new target within that limit, and the drift
    // approaches it at the style's acceleration.
    m_sways.back().setDrift(x < screenWidth / 2 ? PART_DRIFT.getValue() : -PART_DRIFT.getValue());
}

float SmallRock::getScreenPlace() const
{
    return x / screenWidth;
}

void SmallRock::update(float dt)
{
    const float step = SheepObject::slowedByDeath(dt);
    GameObject::update(step);
    Vec2 position = m_base;
    for (Sway& sway : m_sways)
        position += sway.advance(step, getScreenPlace());
    // Has to follow GameObject::update, because it replaces the position which that left.
    setPos(position);
    m_sprite->setOpacity(m_alpha * 255);
}

void SmallRock::hide()
{
    // A second call finds m_hiding set and starts no second fade.
    if (!std::exchange(m_hiding, true))
        animate(this, FADE_OUT_MS, Ease::QuadInOut).to(m_alpha, 0).then([this] { prepareToDestruction(); });
}
