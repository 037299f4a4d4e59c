/*
 * Lights the safe wall with two additive sprites and drives them through two phases: a fade-in
 * that holds at full, then a short flash and a fade-out that ends in destruction. hide switches to
 * the second phase for good, and update calls it when the character dies.
 */
#include "objects/obstacles/ObstacleLight.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "objects/character/SheepObject.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr float GLOW_WIDTH = 4;
constexpr float FLASH_WIDTH = 5 * GLOW_WIDTH;
constexpr float EDGE_WIDTH = 0.32f;
constexpr float EDGE_BRIGHTNESS = 0.75f;

constexpr float FADE_IN_TIME = 0.4f;
constexpr float FLASH_TIME = 0.05f;
constexpr float FADE_OUT_TIME = 0.2f;

Node* addLight(float width, Vec2 position, int z)
{
    Sprite* light = widgets::sprite(
        "light small.png", {.scale = {width, GameUtils::screenFactor * 4}, .position = position, .opacity = 0, .z = z});
    GameUtils::setRecursiveAddBlending(light);
    return LevelScene::instance->addChild(light);
}

} // namespace

ObstacleLight::ObstacleLight(SheepSwipeDirection side) : m_side(side)
{
    setObjectType(TYPE);
    const bool left = side == SheepSwipeDirection::Left;
    init(addLight(GLOW_WIDTH, {left ? 0 : screenWidth, 50}, ZOrder::OBSTACLE_LIGHT_UNDER));
    m_edge = addLight(EDGE_WIDTH, {left ? 2 : screenWidth - 2, screenHeight / 2}, ZOrder::OBSTACLE_LIGHT_OVER);
}

ObstacleLight::~ObstacleLight()
{
    // init was given only the broad glow, so the edge has to be taken down separately.
    GameUtils::destroySprite(m_edge);
}

void ObstacleLight::update(float dt)
{
    if (sheep->isDead())
        hide();
    if (m_hiding)
        flashOut(dt);
    else
        fadeIn(dt);
}

bool ObstacleLight::hide()
{
    // The exchange returns the old flag, so only the first call gives true. Later calls leave
    // m_hideTime alone and cannot restart the flash.
    return !std::exchange(m_hiding, true);
}

void ObstacleLight::fadeIn(float dt)
{
    // A frame of 0.1 s adds 0.25, and the cap holds the sum at 1.
    m_fadeIn = std::min(m_fadeIn + dt / FADE_IN_TIME, 1.f);
    setBrightness(m_fadeIn);
    const LevelScene& level = *LevelScene::instance;
    const bool danger = level.has(GameObjectType::ObstacleWarning) || level.has(GameObjectType::Obstacle);
    // The light goes out by itself only when fully lit, with no warning or obstacle left in the
    // level and no swipe under way.
    if (m_fadeIn >= 1 && !danger && !sheep->swiping)
        hide();
}

void ObstacleLight::flashOut(float dt)
{
    m_hideTime += dt;
    if (m_hideTime < FLASH_TIME) {
        const float flash = m_hideTime / FLASH_TIME;
        // The flash starts from the brightness reached so far, so there is no jump. If hidden at
        // 0.4, halfway through it stands at 0.7, the glow is 12 wide and the edge has sunk to a
        // quarter of the screen's height.
        setBrightness(std::lerp(m_fadeIn, 1.f, flash));
        m_sprite->setScaleX(std::lerp(GLOW_WIDTH, FLASH_WIDTH, flash));
        m_edge->setPositionY((1 - flash) * screenHeight / 2);
    } else if (m_hideTime < FLASH_TIME + FADE_OUT_TIME) {
        // Runs from 1 down to 0, so the glow narrows back from 20 to 4 while it dims.
        const float flash = ease(Ease::CubicOut, m_hideTime - FLASH_TIME, 1, -1, FADE_OUT_TIME);
        setBrightness(flash);
        m_sprite->setScaleX(std::lerp(GLOW_WIDTH, FLASH_WIDTH, flash));
    } else {
        prepareToDestruction();
    }
}

void ObstacleLight::setBrightness(float brightness)
{
    m_sprite->setOpacity(255 * brightness);
    m_edge->setOpacity(255 * EDGE_BRIGHTNESS * brightness);
}

void ObstacleLight::show(bool visible)
{
    m_sprite->setVisible(visible);
    m_edge->setVisible(visible);
}
