#include "objects/collectables/MovingCoin.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "objects/character/SheepObject.h"
#include "tween/Animate.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"
#include "utils/ZOrder.h"

using namespace engine;
using GameUtils::screenWidth;

namespace {

constexpr float RESULT_FLIGHT_MS = 900;
constexpr float RESULT_SPIN = 4;
constexpr float FLIGHT_SPEED = 1100;
constexpr float SCATTER = 30;
constexpr float PUSH_TO_MIDDLE = 40;
constexpr float CHEST_CLOSE_DELAY = 0.5f;

float draw(float min, float max)
{
    return MinMaxData{min, max}.getValue();
}

bool isOnWheel()
{
    return SpinWheel::instance->getIsActive();
}

GameScene* findOwner()
{
    if (AchievementMenu::instance->getIsActive())
        return AchievementMenu::instance;
    if (LevelScene::instance)
        return LevelScene::instance;
    return ChestMenu::instance;
}

Vec2 centreOf(const Node& node)
{
    const Rect box = node.getWorldCascadeBoundingBox();
    return box.isEmpty() ? node.convertToWorldSpace({}) : box.center();
}

/// A hop from the collected panel up and over into the level bar.
BezierData hopPath(Vec2 from, Vec2 to)
{
    return {from, {from.x + draw(0, 200), from.y + draw(200, 350)}, {to.x - draw(0, 200), from.y + draw(200, 300)}, to};
}

/// An S that swings out to both sides of the screen.
BezierData arcPath(Vec2 from, Vec2 to)
{
    return {from,
            {(0.5f - 1.15f) * screenWidth, std::lerp(from.y, to.y, draw(0.1f, 0.5f))},
            {(0.5f + 1.15f) * screenWidth, std::lerp(from.y, to.y, draw(0.4f, 0.85f))},
            to};
}

/// A sweep toward the far side of the screen and back.
BezierData sweepPath(Vec2 from, Vec2 to)
{
    const float farSide = screenWidth - from.x;
    return {from,
            {std::lerp(from.x, farSide, draw(0.2f, 0.6f)), from.y},
            {farSide + draw(-150, 150), std::lerp(from.y, to.y, draw(0.3f, 0.7f))},
            to};
}

} // namespace

MovingCoin::MovingCoin(std::string tag, Node* from, Node* to, float startX, float startY, int value, float delay,
                       Node* parent, bool last)
    : GameObject(nullptr, findOwner()),
      m_tag(std::move(tag)),
      m_from(from),
      m_to(to),
      m_start{startX, startY},
      m_value(value),
      m_delay(delay),
      m_last(last)
{
    setObjectType(TYPE, !isResultCoin());
    if (isResultCoin())
        angularSpeed = RESULT_SPIN * static_cast<float>(GameUtils::randomSign());

    Sprite* sprite = Sprite::create(isCrystal() ? "crystall_sprite.png" : "coin_sprite.png");
    sprite->setVisible(false);
    init((parent ? parent : AppScene::instance)->addChild(sprite, isOnWheel() ? 50 : ZOrder::END_ANIMATION + 110000));
    if (delay <= 0)
        move();
    MovingCoin::update(0);
}

bool MovingCoin::isCrystal() const
{
    return !isResultCoin() && getScene() == AchievementMenu::instance;
}

void MovingCoin::update(float dt)
{
    if (m_done)
        return;
    const float step = SheepObject::slowedByDeath(dt);
    if (!m_started) {
        m_delay -= step;
        if (m_delay >= 0)
            return;
        move();
    }
    GameObject::update(step);
    setPos(m_path.getValue());
    m_sprite->setOpacity(m_alpha * 255);
    m_sprite->setScale(m_scale);
}

void MovingCoin::move()
{
    m_started = true;
    m_sprite->setVisible(true);
    const bool overResult = GameHud::instance && GameHud::instance->hasShownEnd();
    const bool arc = (overResult || isOnWheel()) && !isResultCoin();
    planPath(arc);

    float ms = isResultCoin() ? RESULT_FLIGHT_MS : 1000 * m_path.getLength() / FLIGHT_SPEED * draw(0.6f, 1.3f);
    if (arc)
        ms *= draw(0.8f, 1);
    animate(this, ms, arc ? Ease::Linear : Ease::CubicOut).to(m_path.t, 1).then([this] { doAction(); });
    animate(this, ms, Ease::QuadIn).to(m_alpha, 0.5f).to(m_scale, isOnWheel() ? 0.5f : 0.4f);
    if (onStart)
        onStart(m_value);
}

Vec2 MovingCoin::findStart(bool arc) const
{
    Vec2 start = m_from ? centreOf(*m_from) : m_start;
    if (isOnWheel())
        return start;
    start += {draw(-SCATTER, SCATTER), draw(-SCATTER, SCATTER)};
    if (!arc)
        start.x += start.x < screenWidth / 2 ? PUSH_TO_MIDDLE : -PUSH_TO_MIDDLE;
    return start;
}

void MovingCoin::planPath(bool arc)
{
    const Vec2 start = findStart(arc);
    const Vec2 target = isCrystal() ? Vec2{start.x, GameUtils::screenHeight + 50} : centreOf(*m_to);
    if (isResultCoin())
        m_path = hopPath(start, target);
    else
        m_path = arc ? arcPath(start, target) : sweepPath(start, target);
}

void MovingCoin::fastEndMovement()
{
    tweener().killTweensOf(this);
    doAction();
}

void MovingCoin::doAction()
{
    if (std::exchange(m_done, true))
        return;
    if (m_last)
        log("last coin!");
    prepareToDestruction();
    m_sprite->setVisible(false);

    if (isResultCoin()) {
        if (ResultMenu::instance)
            landInLevelBar();
    } else if (LevelScene::instance && getScene() == LevelScene::instance && m_tag != CHEST_TAG) {
        LevelScene::instance->addExp(m_value);
    } else if (ChestMenu::instance->getIsActive()) {
        ChestMenu::instance->addLastCoins(m_value);
        if (m_last)
            ChestMenu::instance->closeWinScreenIn(CHEST_CLOSE_DELAY);
    }
}

void MovingCoin::landInLevelBar() const
{
    ResultMenu::instance->addCoinToBar(m_value);
    UpgradeManager::instance->addExp(m_value, m_last);
    if (m_last)
        ResultMenu::instance->tryOpenChest();
}
