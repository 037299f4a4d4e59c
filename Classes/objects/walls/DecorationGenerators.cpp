#include "objects/walls/DecorationGenerators.h"

#include "LevelScene.h"
#include "engine/scene/Sprite.h"
#include "objects/walls/BackDecoration.h"
#include "utils/GameUtils.h"

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr float PROP_SPAWN_Y = -1000;
/// How far inside the screen's edge a prop starts, from the farthest to the nearest.
constexpr MinMaxData PROP_INSET{-40, 20};
constexpr MinMaxData PROP_STRETCH{0.8f, 1.2f};

constexpr int FIRST_TILES = 6;
constexpr float FIRST_TILE_Y = -200;
constexpr float NEXT_TILE_AT_Y = -100;
/// Hides the seams.
constexpr float TILE_OVERLAP = 3;

} // namespace

BackDecorationGenerator::BackDecorationGenerator(BackDecorationData data) : m_data(std::move(data))
{
    for (float y = 1.5f * screenHeight; y >= PROP_SPAWN_Y; y -= m_data.distance.getValue() / 2)
        spawnDecoration(y);
}

void BackDecorationGenerator::advance(float distance)
{
    m_distanceLeft -= distance;
    if (m_distanceLeft > 0)
        return;
    m_distanceLeft = m_data.distance.getValue();
    spawnDecoration(PROP_SPAWN_Y);
}

void BackDecorationGenerator::spawnDecoration(float y) const
{
    const bool right = GameUtils::random() >= 0.5f;
    const float nearness = GameUtils::random();
    const std::string& name = m_data.spriteNames[GameUtils::drawModulo(std::ssize(m_data.spriteNames))];
    const float inset = PROP_INSET.getValue(nearness);

    const auto* prop = LevelScene::instance->createObject<BackDecoration>(
        name, Vec2{right ? screenWidth - inset : inset, y}, m_data.speed.getValue(nearness),
        static_cast<int>(m_data.z.getValue(nearness)));
    prop->getSprite()->setScale(right ? -BackDecoration::SCALE : BackDecoration::SCALE,
                                BackDecoration::SCALE * PROP_STRETCH.getValue());
}

ConstantDecorationGenerator::ConstantDecorationGenerator(std::string spriteName, float speed, int z)
    : m_spriteName(std::move(spriteName)),
      m_speed(speed),
      m_z(z),
      m_tileStep(BackDecoration::SCALE * Sprite::create(m_spriteName)->getContentSize().height - TILE_OVERLAP)
{
    for (int tile = FIRST_TILES - 1; tile >= 0; --tile)
        spawnDecoration(FIRST_TILE_Y + static_cast<float>(tile) * m_tileStep);
}

// The column moves at its own speed, so the backdrop's distance says nothing about it.
void ConstantDecorationGenerator::advance(float /*distance*/)
{
    if (m_last->y > NEXT_TILE_AT_Y && m_tileStep > 0)
        spawnDecoration(m_last->y - m_tileStep);
}

void ConstantDecorationGenerator::spawnDecoration(float y)
{
    if (m_last)
        m_last->keepAlive = false;
    m_last = LevelScene::instance->createObject<BackDecoration>(m_spriteName, Vec2{screenWidth / 2, y}, m_speed, m_z);
    m_last->getSprite()->setAnchorPoint({0.5f, 0});
    m_last->keepAlive = true;
    // The level steps a new object only from the next frame on, and its neighbour moves in this one.
    m_last->update(LevelScene::instance->lastStep);
}
