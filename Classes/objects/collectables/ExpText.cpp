#include "objects/collectables/ExpText.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/hud/GameHud.h"
#include "tween/Animate.h"

using namespace engine;

ExpText::ExpText(int value, Vec2 position, bool highlighted) : JumpInfoObject(position, highlighted ? 1.15f : 0.85f)
{
    m_sprite->addChild(widgets::sprite("coin_small.png", {.anchor = Vec2{1, 0.5f}, .scale = 1.3f}));
    m_label = m_sprite->addChild(widgets::label("", {.font = 2,
                                                     .outlined = true,
                                                     .color = highlighted ? Color{255, 255, 0} : Color::WHITE,
                                                     .outline = {0, 0, 0, 108},
                                                     .anchor = Vec2{0, 0.5f}}));
    setValue(value);

    LevelScene::instance->addExp(value);
    LevelScene::instance->coinTextTotal += value;
}

void ExpText::setValue(int value)
{
    m_elapsed = 0;
    m_label->setText(std::to_string(value));
    tweener().killTweensOf(&m_stretch.x);
    m_stretch = {value % 2 != 0 ? 0.65f : 1.35f, 1.5f};
    animate(this, 300, Ease::QuadOut).to(m_stretch.x, 1).to(m_stretch.y, 1);
}

Vec2 ExpText::getFinalPos() const
{
    return LevelScene::instance->hud->getCoinCounterPosition();
}
