/*
 * Carries a spin from the tap or swipe to the chest. rotate() draws the motion and takes the
 * token, and startMotion() tweens m_progress while update() turns the wheel by it. The end of each
 * motion calls the next step: moveToClosestSector() centres the sector that was reached, and
 * stopRotationAndWin() gives its prize and opens the chest screen. m_rotating stays true through
 * both motions and bars a second spin.
 */
#include "display/gui/wheel/SpinWheel.h"

#include "display/gestures/SpeedGestureRecognizer.h"
#include "display/gui/MenuManager.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/wheel/WheelLockScreen.h"
#include "display/gui/wheel/WheelSector.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using engine::log;

namespace {

constexpr const char* SPIN_COUNT_KEY = "spinAmount";
constexpr float TAP_SECONDS = 0.2f;
constexpr float SNAP_SECONDS = 0.5f;

bool isWarningShown()
{
    return MenuManager::instance->localNotificationWarning->getIsActive();
}

} // namespace

float SpinWheel::getAngle() const
{
    return m_wheel->getRotation();
}

WheelSector* SpinWheel::getSectorByAngle(float angle) const
{
    return m_sectors[WheelRules::sectorAt(angle)];
}

void SpinWheel::setRandomPrizes(bool instant)
{
    const auto prizes = WheelRules::dealPrizes();
    for (WheelSector* sector : m_sectors)
        sector->setPrize(prizes[sector->getIndex()], instant);
}

void SpinWheel::onTouchBegan()
{
    if (isWarningShown())
        return;
    m_touchTime = 0;
    // A spin can be skipped once. During the final snap the time left is already 0 or less, so a
    // touch changes nothing there.
    if (m_rotating && !m_skipped && m_spinTimeLeft > 0)
        skipRotation();
}

// update() adds to m_touchTime, so it holds the length of the touch. The release of a tap that
// skipped a spin comes here too, but rotate() refuses it because the wheel is still turning.
void SpinWheel::onTouchEnded()
{
    if (m_touchTime < TAP_SECONDS)
        rotate(1);
}

void SpinWheel::onSpeedGesture(const CollectData& data)
{
    const engine::Vec2 offset = SpeedGestureRecognizer::instance->getCurrentLocation() - m_wheel->getPosition();
    // Taps are left to onTouchEnded(), and a swipe counts only within WHEEL_RADIUS of the hub.
    if (data.swipe && !data.tap && offset.length() < WHEEL_RADIUS)
        rotate(WheelRules::swipeDirection(offset, data.heading));
}

bool SpinWheel::canRotate() const
{
    return !m_rotating && hasTokens() && m_rotationLock <= 0 && !m_lockScreen->isVisible() &&
           !ChestMenu::instance->getIsActive() && !isWarningShown() &&
           std::ranges::none_of(m_sectors, &WheelSector::isChanging);
}

bool SpinWheel::rotate(int direction)
{
    if (!canRotate())
        return false;
    m_lastWinSector = nullptr;
    m_rotating = true;
    m_skipped = false;
    report("Spin Wheel Rotate", "Rotate spin");

    // Read before the increment below, so an entry of 3 in the list forces the spin that follows
    // three earlier ones.
    const int spinsMade = SaveManager::instance->getInt(SPIN_COUNT_KEY);
    m_goldenForced = GameUtils::indexOf(GameConfig::getInstance()->cardsChests().goldenChestRotations, spinsMade) >= 0;
    const auto spin = WheelRules::drawSpin(WheelRules::normalized(getAngle()), direction, [this](int sector) {
        // An ordinary spin accepts any sector, a forced one only those that hold a golden chest.
        return !m_goldenForced || m_sectors[sector]->getPrize() == ChestType::Golden;
    });
    startMotion(spin, Ease::QuadOut, &SpinWheel::moveToClosestSector);
    m_spinTimeLeft = spin.seconds;

    // The spin is saved with the chest that it wins: a crash before leaves the token unspent.
    UpgradeManager::instance->holdSettlement();
    SaveManager::instance->increment(SPIN_COUNT_KEY);
    UpgradeManager::instance->takeToken();
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Tokens, 1, GA_ItemType::Spin, "SpinWheel");
    return true;
}

// Replaces the motion under way, whose end step is dropped along with its tween.
void SpinWheel::startMotion(WheelRules::Motion motion, Ease ease, void (SpinWheel::*onEnd)())
{
    m_motion = motion;
    m_progress = 0;
    tweener().killTweensOf(this);
    animate(this, motion.seconds * 1000, ease).to(m_progress, 1).inRealTime().then([this, onEnd] {
        // The last update may have drawn the wheel short of its target. The exact angle is set
        // first, because the next step reads getAngle().
        m_wheel->setRotation(WheelRules::normalized(m_motion.target));
        (this->*onEnd)();
    });
}

void SpinWheel::skipRotation()
{
    m_skipped = true;
    // The new motion starts at the present angle and is made from the old one and its time left.
    startMotion(WheelRules::shortened(m_motion, getAngle(), m_spinTimeLeft), Ease::CubicOut,
                &SpinWheel::moveToClosestSector);
    report("Skip Spin Wheel Rotation", "Skip");
}

void SpinWheel::moveToClosestSector()
{
    if (!m_rotating)
        return;
    // Closes the time in which a touch can skip.
    m_spinTimeLeft = 0;
    m_lastWinSector = getSectorByAngle(getAngle());
    // Turning the wheel back by the sector's middle angle centres it: a middle at 30 degrees needs
    // -30, which is then normalized.
    const float centred = WheelRules::normalized(-WheelRules::middleAngle(m_lastWinSector->getIndex()));
    startMotion({getAngle(), centred, SNAP_SECONDS}, Ease::QuartIn, &SpinWheel::stopRotationAndWin);
}

// Killing the tween also drops its end step, so a spin stopped here wins nothing.
void SpinWheel::stopRotation()
{
    tweener().killTweensOf(this);
    m_rotating = false;
}

void SpinWheel::stopRotationAndWin()
{
    log("stopRotationAndWin start");
    stopRotation();
    // Taking the sector out of the field keeps it from being won twice.
    if (const WheelSector* sector = std::exchange(m_lastWinSector, nullptr)) {
        log("lastWinSector exist");
        sector->win();
    }
    log("open chest");
    MenuManager::instance->show(ChestMenu::instance);
}

void SpinWheel::playWinAnimation(ChestType chest)
{
    m_wonChest = chest;
    killCoins();
}

void SpinWheel::report(const char* name, const char* action) const
{
    reportEvent(name, "Spin", action, getMenuSession(), {{"menuSession", getMenuSession()}});
}
