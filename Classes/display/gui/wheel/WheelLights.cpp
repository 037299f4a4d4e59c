#include "display/gui/wheel/WheelLights.h"

#include "display/gui/Widgets.h"
#include "display/gui/wheel/WheelRules.h"
#include "tween/Easing.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr const char* LIT_BULB = "wheel light copy0001.png";
constexpr const char* DARK_BULB = "wheel light copy0002.png";
constexpr std::array<Vec2, 6> COLUMNS{{{-280, 0}, {-190, 35}, {-100, 47}, {100, 47}, {190, 35}, {280, 0}}};
constexpr float ROW_DISTANCE = 81;

constexpr int PHASE_COUNT = 10;
constexpr float PHASE_SECONDS = 0.1f;
constexpr float BOB_HEIGHT = 55;

float shortScreenFactor(float power)
{
    return std::pow(std::min(GameUtils::screenFactor, 1.f), power);
}

Vec2 arrowBase()
{
    return widgets::onScreen(0.5f, 0.76f);
}

} // namespace

WheelLights::WheelLights()
{
    const Vec2 sign = widgets::onScreen(0.5f, 0.78f);
    addChild(widgets::sprite("wheel sign.png", {.position = sign + Vec2{0, 60}}));
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        const Vec2 place = sign + COLUMNS[column];
        m_bulbs[column] = {addChild(widgets::sprite(DARK_BULB, {.position = place})),
                           addChild(widgets::sprite(DARK_BULB, {.position = place + Vec2{0, ROW_DISTANCE}}))};
    }
    m_arrow = addChild(widgets::sprite(
        "wheel arrow.png", {.anchor = Vec2{0.5f, 0}, .scale = shortScreenFactor(1.5f), .position = arrowBase()}));
}

void WheelLights::update(float dt)
{
    if (m_lit) {
        m_phaseTimer -= dt;
        if (m_phaseTimer <= 0) {
            m_phaseTimer = PHASE_SECONDS;
            m_phase = (m_phase + 1) % PHASE_COUNT;
        }
        const float height = tween::Easing::of(tween::Transition::Cubic)
                                 .easeInOut(m_bob.advance(1.25f * dt), 0, BOB_HEIGHT * shortScreenFactor(2.5f), 1);
        m_arrow->setPosition(arrowBase() + Vec2{0, height});
    }
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        for (Sprite* bulb : m_bulbs[column])
            bulb->setSpriteFrame(m_lit && WheelRules::isColumnLit(column, m_phase) ? LIT_BULB : DARK_BULB);
    }
}
