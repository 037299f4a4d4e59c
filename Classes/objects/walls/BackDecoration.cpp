/*
 * Adds a picture to the level and moves it upwards until it is well above the screen and may be
 * removed.
 */
#include "objects/walls/BackDecoration.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "utils/GameUtils.h"

BackDecoration::BackDecoration(const std::string& frameName, engine::Vec2 position, float speed, int z) : m_speed(speed)
{
    init(LevelScene::instance->addChild(
        widgets::sprite(frameName, {.anchor = engine::Vec2{}, .scale = SCALE, .position = position, .z = z})));
}

void BackDecoration::update(float dt)
{
    // Recomputed each step, because endFade scales the drift and can change.
    vy = m_speed * LevelScene::instance->endFade;
    GameObject::update(dt);
    if (y > GameUtils::screenHeight + 500 && !keepAlive)
        prepareToDestruction();
}
