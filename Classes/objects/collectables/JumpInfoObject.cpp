#include "objects/collectables/JumpInfoObject.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"
#include "utils/ZOrder.h"

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

/// It is shot at this part of the top edge.
constexpr MinMaxData AIM{0.2f, 0.8f};
constexpr MinMaxData LAUNCH_SPEED{2700, 3400};
constexpr float SLOW_DOWN_MS = 750;
constexpr float PULL_BACK_PER_FRAME = 120;
constexpr float MIN_FLIGHT_TIME = 0.45f;
constexpr float FINISH_TIME = 0.4f;
constexpr float SCREEN_MARGIN = 40;

/// Pushes one coordinate back when the stretch from `low` to `high` has crossed a margin, and stops it there.
void keepInside(float& position, float& speed, float low, float high, float screenSize)
{
    if (low < SCREEN_MARGIN) {
        position += SCREEN_MARGIN - low + 1;
        speed = std::max(speed, 0.f);
    } else if (high > screenSize - SCREEN_MARGIN) {
        position -= high - (screenSize - SCREEN_MARGIN) + 1;
        speed = std::min(speed, 0.f);
    }
}

} // namespace

JumpInfoObject::JumpInfoObject(Vec2 position, float scale, float finishDelay)
    : m_origin(position), m_scale(scale), m_finishDelay(finishDelay)
{
    init(LevelScene::instance->addChild(
        widgets::group({.scale = scale, .position = position, .z = ZOrder::SCORE_TEXT_POS + 50})));

    const Vec2 aim{AIM.getValue() * screenWidth, screenHeight};
    m_speedCap = LAUNCH_SPEED.getValue() * GameUtils::screenFactor;
    const Vec2 velocity = (aim - position).normalized() * m_speedCap;
    vx = velocity.x;
    vy = velocity.y;
    animate(this, SLOW_DOWN_MS, Ease::QuadOut).to(m_speedCap, 0);
}

Vec2 JumpInfoObject::getFinalPos() const
{
    return {screenWidth / 2, screenHeight + 200};
}

void JumpInfoObject::setPos(float newX, float newY)
{
    GameObject::setPos(newX, newY);
    const Rect box = m_sprite->getCascadeBoundingBox();
    if (m_finishing || box.isEmpty())
        return;
    keepInside(x, vx, box.x, box.right(), screenWidth);
    keepInside(y, vy, box.y, box.top(), screenHeight);
    syncSpritePosition();
}

void JumpInfoObject::update(float dt)
{
    if (dt < 1e-8f)
        return;
    m_sprite->setScale(m_scale * m_stretch.x, m_scale * m_stretch.y);
    GameObject::update(dt);
    if (m_finishing)
        finish(dt);
    else
        fly(dt);
}

void JumpInfoObject::fly(float dt)
{
    m_elapsed += dt;
    Vec2 velocity = Vec2{vx, vy} + (m_origin - getPos()).normalized() * PULL_BACK_PER_FRAME;
    if (velocity.length() > m_speedCap)
        velocity = velocity.normalized() * std::max(m_speedCap, 0.f);
    vx = velocity.x;
    vy = velocity.y;
    if (std::abs(m_speedCap) < 0.001f && m_elapsed > MIN_FLIGHT_TIME)
        finishMovement();
}

void JumpInfoObject::finishMovement()
{
    m_finishing = true;
    m_finishPosition = getPos();
    m_finishTimeLeft = FINISH_TIME + m_finishDelay + 0.01f;
    const Vec2 target = getFinalPos();
    animate(this, FINISH_TIME * 1000, Ease::QuartIn)
        .to(m_alpha, 0.2f)
        .to(m_finishPosition.x, target.x)
        .to(m_finishPosition.y, target.y)
        .after(m_finishDelay * 1000);
}

void JumpInfoObject::finish(float dt)
{
    m_finishTimeLeft -= dt;
    m_sprite->setOpacity(m_alpha * 255);
    setPos(m_finishPosition.x, m_finishPosition.y);
    if (m_finishTimeLeft <= 0)
        prepareToDestruction();
}
