#include "display/gui/wheel/WheelSector.h"

#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/wheel/SpinWheel.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float PRIZE_RADIUS = 190;
constexpr float CHANGE_STAGGER_MS = 45;

std::string pictureOf(ChestType prize)
{
    return "chest spin " + std::to_string(static_cast<int>(prize) + 1) + ".png";
}

} // namespace

WheelSector* WheelSector::create(int index)
{
    return make<WheelSector>(index);
}

WheelSector::WheelSector(int index) : m_index(index)
{
    Vec2 place{0, PRIZE_RADIUS};
    GameUtils::rotatePoint(place, -WheelRules::middleAngle(index));
    m_content = addChild(widgets::group({.position = place}));
    m_picture =
        m_content->addChild(widgets::tintSprite(pictureOf(m_prize), {.anchor = Vec2{0.5f, 0.2f}, .scale = 0.855f}));
    m_glow = m_content->addChild(widgets::sprite("new_glow.png", {.z = 1000}));
    m_glow->setVisible(false);
}

void WheelSector::update(float dt)
{
    setRotation(SpinWheel::instance->getAngle());
    m_content->setRotation(-getRotation());
    m_content->setScale(m_popScale);
    m_picture->setBrightness(m_brightness);
    showWithAlpha(*m_glow, m_brightness);
    m_glow->setScale(m_brightness + 1);
    if (m_glow->isVisible())
        m_glow->setRotation(m_glow->getRotation() + 150 * dt);
}

void WheelSector::setPrize(ChestType prize, bool instant)
{
    tweener().killTweensOf(this);
    m_changing = !instant;
    if (instant) {
        m_brightness = 0;
        m_popScale = 1;
        showPrize(prize);
        return;
    }
    m_nextPrize = prize;
    animate(this, 400, Ease::CubicOut)
        .to(m_brightness, 1)
        .to(m_popScale, 1.25f)
        .after(static_cast<float>(m_index) * CHANGE_STAGGER_MS)
        .inRealTime()
        .then([this] { scaleBack(); });
}

void WheelSector::scaleBack()
{
    showPrize(m_nextPrize);
    animate(this, 250, Ease::QuartIn).to(m_brightness, 0).to(m_popScale, 1).inRealTime().then([this] {
        stopChanging();
    });
}

void WheelSector::showPrize(ChestType prize)
{
    m_prize = prize;
    m_picture->setSpriteFrame(pictureOf(prize));
}

void WheelSector::win() const
{
    SpinWheel& wheel = *SpinWheel::instance;
    ChestMenu::instance->updateWinCoins();
    const int prize = static_cast<int>(m_prize);
    reportEvent("Win Spin Wheel", "Spin", "Win something on spin wheel", prize,
                {{"menuSession", wheel.getMenuSession()}, {"prizeType", prize}});
    wheel.playWinAnimation(m_prize);
}
