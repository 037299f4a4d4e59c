/*
 * Runs the menu's backdrop as one animation: the frames up to 55 loop as the idle, and
 * breakLedge() jumps past that loop to play the drop. start() puts the animation, character, birds
 * and sway into their opening state, building the animation first if release() has dropped it.
 * update() reads the current frame to time the sound and speed of the drop. A null animation means
 * released: update() and breakLedge() then do nothing, and the queries answer false or null.
 */
#include "display/gui/mainmenu/MenuScenery.h"

#include "AppScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/animation/SeasonFrameSelector.h"
#include "display/gui/GameScene.h"
#include "display/gui/mainmenu/MenuFallStone.h"
#include "sound/SoundManager.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FRAME_SECONDS = 0.04f;
constexpr float FAST_DROP_SPEED = 1.3f;

constexpr int IDLE_END_FRAME = 55;
constexpr int BREAK_FRAME = 56;
constexpr int HEAD_HIT_FRAME = 65;
constexpr int FAST_DROP_FRAME = 66;
constexpr int HAND_OVER_FRAME = 90;
constexpr int DROP_END_FRAME = 92;

} // namespace

Vec2 MenuScenery::positionFor(float height)
{
    // Tallness is 0 up to a height of 800 and 1 from 960 on. With a unit of 1, a height of 800
    // gives y = 800 + 60 - 1100 = -240, and 960 gives 960 + 60 - 1447 = -427.
    const float tallness = std::clamp((height - 800) / 160, 0.f, 1.f);
    const float unit = GameUtils::CONTENT_RETINA_SCALE_FACTOR;
    return {725 * unit, height + (height <= 1170 ? 60.f : 0.f) - (tallness * 347 + 1100) * unit};
}

MenuScenery::MenuScenery(GameScene& menu) : m_menu(menu), m_character(menu)
{
    build();
}

void MenuScenery::build()
{
    const SeasonFrameSelector season(AppScene::instance->getSeason());
    m_animation = m_menu.addChild(AnimatedNode::create("main", FRAME_SECONDS, season), -1);
    m_animation->addAction(IDLE_END_FRAME, ActionType::GotoAndPlay, 0);
    m_animation->stopAtLastFrame();
    m_animation->setScale(1.01f);
    m_animation->setPosition(positionFor(GameUtils::screenHeight));
}

void MenuScenery::start()
{
    if (!m_animation)
        build();
    m_animation->setFrameDelay(FRAME_SECONDS);
    m_animation->gotoAndPlay(0);
    m_headHit = false;
    m_character.enter(*m_animation);
    m_birds.setNextBirdTime(true);
    m_sway.start();
    setNextShakeTime();
}

void MenuScenery::stop()
{
    m_character.leave();
    m_sway.stop();
    clearFallingStones();
}

void MenuScenery::rebuild()
{
    release();
    build();
}

void MenuScenery::release()
{
    if (!m_animation)
        return;
    // The stones' sprites are children of the animation, so they must be cleared before it is
    // removed.
    stop();
    m_animation->removeFromParent();
    m_animation = nullptr;
}

void MenuScenery::breakLedge()
{
    if (!m_animation)
        return;
    m_sway.stop();
    m_animation->gotoAndPlay(BREAK_FRAME);
    SoundManager::getInstance()->playSound("stone_break.mp3");
    m_character.loseFooting();
}

void MenuScenery::update(float dt)
{
    if (!m_animation)
        return;
    followDrop();
    m_birds.update(dt);
    m_character.update(dt);
    // The sway adds its shift to the positions the animation has just set. Applied again on an
    // unchanged frame, the shifts would pile up.
    if (m_animation->takeFrameChanged()) {
        m_sway.apply(*m_animation);
        updateTremors(dt);
    }
}

void MenuScenery::followDrop()
{
    const int frame = m_animation->getCurrentFrame();
    // The test is for this frame or later, since an update may step over a frame; the exchange
    // keeps the sound to one playing per start().
    if (frame >= HEAD_HIT_FRAME && !std::exchange(m_headHit, true))
        SoundManager::getInstance()->playSound("stone_head_hit.mp3");
    // The shorter frame delay lasts until start() puts the normal one back.
    if (frame >= FAST_DROP_FRAME && m_character.dropsFast())
        m_animation->setFrameDelay(FRAME_SECONDS / FAST_DROP_SPEED);
}

void MenuScenery::updateTremors(float dt)
{
    // The wait stands still while a tremor runs or a stone is left, so two falls never overlap.
    if (m_sway.isShaking() || m_menu.countObjects(GameObjectType::MenuFallStone) > 0)
        return;
    m_untilShake -= dt;
    if (m_untilShake > 0)
        return;

    for (int stones = 10 + GameUtils::drawModulo(8); stones > 0; --stones)
        m_menu.createObject<MenuFallStone>(m_menu, *m_animation);
    m_sway.shake();
    setNextShakeTime();
}

void MenuScenery::setNextShakeTime()
{
    m_untilShake = 6 + 13 * GameUtils::random();
}

void MenuScenery::clearFallingStones()
{
    m_menu.destroyObjectsByType(GameObjectType::MenuFallStone);
}

bool MenuScenery::isHandingOver() const
{
    return m_animation && m_animation->getCurrentFrame() >= HAND_OVER_FRAME;
}

bool MenuScenery::hasDropEnded() const
{
    return m_animation && m_animation->getCurrentFrame() >= DROP_END_FRAME;
}

Node* MenuScenery::getBirdParent() const
{
    return m_animation ? m_animation->getPart("back") : nullptr;
}
