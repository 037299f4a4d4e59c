#include "display/gui/popups/Popup.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "objects/character/SheepObject.h"
#include "sound/AudioButton.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

namespace {

bool isRunInPlay()
{
    const LevelScene* level = LevelScene::instance;
    return level && !level->paused && !level->sheep->isDead();
}

} // namespace

Popup::Popup(const std::string& name, int layer, int depth, float dimming)
    : GameScene(name, layer, depth),
      m_dimmer(addChild(widgets::dimmer())),
      m_panel(addChild(widgets::group({.position = widgets::onScreen(0.5f, 0), .z = 1}))),
      m_dimming(dimming)
{
    // The dimmer says that what lies under it is out of reach: a tap beside the panel goes nowhere. Only a run in play
    // keeps its taps, as a popup may come up over it unasked, such as the reward of a login that has just completed.
    setTouchListener(
        {.onBegan = [](const engine::Touch&, engine::Event&) { return !isRunInPlay(); }, .swallows = true});
}

void Popup::update(float dt)
{
    GameScene::update(dt);
    place();
}

void Popup::trueHide()
{
    MenuManager::instance->hide(this);
}

void Popup::parkAboveScreen(float distance)
{
    tweener().killTweensOf(this);
    m_panelY = GameUtils::screenHeight + distance;
    m_dimmerAlpha = 0.f;
    place();
}

void Popup::addAudioButtons(engine::Vec2 sound, engine::Vec2 music, float scale)
{
    constexpr int DEPTH = 200;
    addNodeToUpdate(
        m_panel->addChild(widgets::place(SoundButton::create(), {.scale = scale, .position = sound, .z = DEPTH})));
    addNodeToUpdate(
        m_panel->addChild(widgets::place(MusicButton::create(), {.scale = scale, .position = music, .z = DEPTH})));
}

void Popup::place()
{
    m_panel->setPositionY(m_panelY);
    m_dimmer->setOpacity(m_dimmerAlpha * m_dimming * 255);
}
