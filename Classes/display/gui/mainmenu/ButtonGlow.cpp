/*
 * Turns additively blended rays at a steady rate; they stay hidden until shown.
 */
#include "display/gui/mainmenu/ButtonGlow.h"

#include "utils/GameUtils.h"

ButtonGlow::ButtonGlow(float scale) : Sprite("select_light.png")
{
    setScale(scale);
    setVisible(false);
    GameUtils::setRecursiveAddBlending(this);
}

void ButtonGlow::update(float dt)
{
    constexpr float DEGREES_PER_SECOND = 20.f;
    // Wraps a full turn, so 359 plus 2 becomes 1.
    setRotation(std::fmod(getRotation() + DEGREES_PER_SECOND * dt, 360.f));
}
