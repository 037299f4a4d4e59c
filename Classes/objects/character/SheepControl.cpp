// What taps and swipes do to the character.

#include "objects/character/SheepObject.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/fx/PotionEffectContainer.h"
#include "display/gestures/SpeedGestureRecognizer.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "objects/character/SheepSounds.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "objects/tutorials/CollectablesTutorial.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

/// Tap jumps drift between this fraction of the screen's width and its mirror image.
constexpr float DRIFT_MARGIN = 0.35f;
/// A player who gets this far has understood tapping.
constexpr int JUMPS_OF_A_GOOD_START = 5;

constexpr float MIN_SWIPE_TRAVEL = 15;
/// A swipe this long after the last jump gets a tap of its own first.
constexpr float SWIPE_TAP_DELAY = 0.2f;
/// A warning younger than this came too late for the player to react to.
constexpr float FORGIVEN_WARNING_AGE = 0.15f;
constexpr float SWIPE_JUMP_FACTOR = 0.85f;
constexpr float MIN_SWIPE_JUMP = 0.2f;
constexpr float SWIPE_FALL_STRETCH = 1.469f;
/// For this multiple of its time to the wall, a swipe still dodges an obstacle that starts to rise.
constexpr float HARD_SWIPE_SPAN = 5;

/// Degrees a second for each unit of spin.
constexpr float SPIN_UNIT = 360 / 1.3f;

bool isAtTutorialTap()
{
    return RhytmTutorial::instance && RhytmTutorial::instance->isAtTapStep();
}

bool isAtTutorialSwipe()
{
    return RhytmTutorial::instance && !RhytmTutorial::instance->isAtTapStep();
}

/// The side of the oldest warning, or else of the oldest obstacle.
SheepSwipeDirection announcedSide(const LevelScene& level)
{
    if (const auto warnings = level.all<ObstacleWarning>(); !warnings.empty())
        return warnings.front()->getSide();
    if (const auto obstacles = level.all<Obstacle>(); !obstacles.empty())
        return obstacles.front()->getSide();
    return SheepSwipeDirection::None;
}

/// The first of the warnings or obstacles that a swipe to that side would make safe.
template <typename Hazard>
Hazard* findDodged(const std::vector<Hazard*>& hazards, SheepSwipeDirection side)
{
    const auto found = std::ranges::find_if(
        hazards, [side](const Hazard* hazard) { return hazard->getSide() == side && !hazard->isSafe(); });
    return found == hazards.end() ? nullptr : *found;
}

} // namespace

void SheepObject::onTap(float /*tapX*/, float /*tapY*/)
{
    // canAct is cleared below, so further taps are ignored until it is set again.
    if (MainMenu::instance->getIsActive() || m_level.framePickups > 0 || !canAct)
        return;
    // While rising from a revive, the tap is used up without a jump.
    if (!m_risingFromRevive)
        jump(true);
    canAct = false;
}

void SheepObject::jump(bool fromTap)
{
    CollectablesTutorial* panel = CollectablesTutorial::instance;
    // A waiting panel takes the tap or swipe as its cue to move on, and no new curve starts.
    if (panel && panel->isWaiting()) {
        panel->moveNextStage();
        return;
    }
    if (!mayJump(fromTap))
        return;

    // Computed anew for each jump, which also clears the stretch that startSwipe() applied to the
    // last one.
    curve.averageJumpUpTime = getAverageJumpUpTime();
    // Tested before the count goes up, so the first jump does not reach the potion effects.
    if (jumps > 0 && fromTap && !isAtTutorialSwipe())
        m_potionEffects->onJump();
    curve.jumpPeak = 0;
    ++jumps;
    if (!RhytmTutorial::instance)
        ++m_tutorialFreeJumps;
    setRandomAngularVelocity(SheepSwipeDirection::None);
    // The awaited first jump is counted and gets its spin, but starts no curve.
    if (std::exchange(m_waitingFirstJump, false))
        return;

    if (isAtTutorialTap())
        unslomo();
    m_fallTime = m_sinceJump = 0;
    if (jumps >= JUMPS_OF_A_GOOD_START)
        AppScene::instance->tutorial.lowTapFailCount = 0;
    playOneOfThree("tap_sound");
    ++m_level.tapCount;

    startJumpCurve();
    // The tap that swipe() simulates is not reported to the tutorial.
    if (RhytmTutorial::instance && !m_simulatingTap)
        RhytmTutorial::instance->onSheepJump();
    // Ends the free fall: gravity and vertical speed are cleared so that they do not add to the
    // curve.
    if (jumps == 2) {
        m_level.setNextObstacleTime(true);
        m_freeFall = false;
        gravity = vy = 0;
    }
    // Must follow startJumpCurve(), which sets jumpFactor. The time scale is already fixed, so the
    // jump gets lower but not shorter: 0.4 becomes 0.14 in the same time.
    if (panel && panel->hide())
        curve.jumpFactor *= 0.35f;
    // startSwipe() turns this to false once jump() has returned.
    curve.tapJump = true;
}

bool SheepObject::mayJump(bool fromTap) const
{
    if (isDead() || !MainMenu::instance->sheepCanJump())
        return false;
    // At the tutorial's swipe step, a tap counts only when the tutorial is completed and slow
    // motion has practically ended.
    if (fromTap && isAtTutorialSwipe())
        return RhytmTutorial::instance->completed && GameUtils::slowMoFactor <= 1.01f;
    return true;
}

void SheepObject::startJumpCurve()
{
    const SheepParameters& traits = data.parameters;
    curve.jumpFactor = getJumpRandomFactor() * traits.getHeight();
    // Derived from the height before any later cut, so those cuts leave the timing alone.
    curve.jumpTimeScale = JumpCurve::timeScaleFor(curve.jumpFactor, getJumpComplexityFactor(), traits.getWeight());
    curve.jumpBaseY = y;
    curve.jumpTime = 0;
    if (!ownSlomo)
        animation->gotoAndPlay(data.jumpStart);
    setTargetPosX();
}

float SheepObject::getJumpComplexityFactor() const
{
    return data.parameters.getComplexity(m_level.getDifficultyTime());
}

float SheepObject::getAverageJumpUpTime() const
{
    const SheepParameters& traits = data.parameters;
    // Uses the plain height without the random factor, so chance does not alter the pace of the
    // fall.
    return JumpCurve::riseTime(
        JumpCurve::timeScaleFor(traits.getHeight(), getJumpComplexityFactor(), traits.getWeight()));
}

// Chance is taken out of the height where the player has enough to think about.
float SheepObject::getJumpRandomFactor() const
{
    float chance = 0.5f;
    if (!RhytmTutorial::instance)
        chance = swiping && m_level.hasObstaclesOrCollectables() ? 0.7f : GameUtils::random();
    // Maps chance from 0 to 1 onto 1 - spread to 1 + spread. With a getRandom() of 1.2, a chance
    // of 0.5 gives 1 and 0.7 gives 1.08. The floor of 0 keeps the square root in timeScaleFor()
    // valid.
    const float spread = data.parameters.getRandom() - 1;
    const float factor = std::max(chance * 2 * spread - spread + 1, 0.f);

    const bool scripted = RhytmTutorial::instance && GameConfig::getInstance()->tutorial().needTutorial;
    const SlomoConfigData* row = scripted ? currentTapRow() : nullptr;
    return row ? factor * row->height : factor;
}

const SlomoConfigData* SheepObject::currentTapRow() const
{
    const auto& rows = GameConfig::getInstance()->tutorial().slomoTutorial;
    // jump() has already counted the current jump, so the first one reads row 0. Past the table,
    // or at a row that is not a tap, there is no row and the height stays as drawn.
    const int index = jumps - 1;
    return index >= 0 && index < std::ssize(rows) && rows[index].isTap() ? &rows[index] : nullptr;
}

// The character drifts away from the safe wall, which gives the coming swipe its run-up.
void SheepObject::setTargetPosX()
{
    const SheepSwipeDirection side = announcedSide(m_level);
    float place = GameUtils::random();
    // On a screen 1000 wide, Left gives a target between 590 and 650, Right one between 350 and
    // 410, and no side anything from 350 to 650.
    if (side != SheepSwipeDirection::None)
        place = (side == SheepSwipeDirection::Left ? 0.8f : 0.f) + place * 0.2f;
    const float margin = DRIFT_MARGIN * screenWidth;
    curve.startX = x;
    curve.targetX = std::lerp(margin, screenWidth - margin, place);
}

// The new spin always differs visibly from the old, so that every jump and hit can be seen in it.
void SheepObject::setRandomAngularVelocity(SheepSwipeDirection side)
{
    const bool offWall = side != SheepSwipeDirection::None;
    const MinMaxData range{0.3f, offWall ? 4.5f : 2.5f};
    const float current = std::abs(angularSpeed / SPIN_UNIT);
    float spin = range.getValue();
    // Compares sizes without the sign. The rejected band is at most 1 wide and the narrower range
    // 2.2, so there are always values left to draw.
    while (std::abs(spin - current) < 0.5f)
        spin = range.getValue();
    // Off the left wall the spin is clockwise, off the right wall counterclockwise.
    const int sign = offWall ? (side == SheepSwipeDirection::Left ? 1 : -1) : GameUtils::randomSign();
    angularSpeed = spin * SPIN_UNIT * static_cast<float>(sign);
}

void SheepObject::collect(const CollectData& sample)
{
    // One gesture delivers many samples but may swipe once.
    if (sample.tap || !sample.swipe || sample.gestureId == m_lastGestureId)
        return;
    // While the collectables tutorial exists, the drag does not swipe; it leaves a mark that makes
    // startSwipe() halve the jump.
    m_tutorialHalving = CollectablesTutorial::instance != nullptr;
    if (m_tutorialHalving)
        return;
    const bool right = SpeedGestureRecognizer::instance->getSide() > 0;
    // The id is stored on success alone, so a gesture refused now can still swipe with a later
    // sample.
    if (swipe(right ? SheepSwipeDirection::Right : SheepSwipeDirection::Left, true))
        m_lastGestureId = sample.gestureId;
}

bool SheepObject::swipe(SheepSwipeDirection side, bool fromGesture)
{
    if (!canAct || (fromGesture && SpeedGestureRecognizer::instance->getTravel() < MIN_SWIPE_TRAVEL))
        return false;
    // A trial run with apply off: at the tutorial's swipe step a wrong side is refused without
    // making any hazard safe.
    if ((isAtTutorialSwipe() && !swipeIsSafe(side, false)) || isDead())
        return false;

    // onTap() clears canAct, which does not stop this swipe, as the check is already behind it.
    if (m_sinceJump > SWIPE_TAP_DELAY) {
        m_simulatingTap = true;
        onTap(screenWidth / 2, screenHeight / 2);
        m_simulatingTap = false;
    }

    // Must come before the next line, because the call also sets idleSwipe.
    const bool safe = swipeIsSafe(side, true);
    purposefulSwipe = safe && !idleSwipe;
    // A wrong swipe is still carried out, but it sets off every pending warning and obstacle at
    // once.
    if (!safe) {
        for (ObstacleWarning* warning : m_level.all<ObstacleWarning>())
            warning->spawnObstacle();
        for (Obstacle* obstacle : m_level.all<Obstacle>())
            obstacle->move();
    }
    startSwipe(side);
    return true;
}

void SheepObject::startSwipe(SheepSwipeDirection side)
{
    // Goes first, because jump() overwrites the curve fields adjusted below.
    jump(false);
    if (m_tutorialHalving)
        curve.jumpFactor *= 0.5f;
    // A factor of 0.5 becomes 0.425; anything under about 0.235 is lifted to 0.2.
    curve.jumpFactor = std::max(curve.jumpFactor * SWIPE_JUMP_FACTOR, MIN_SWIPE_JUMP);
    curve.tapJump = false;
    curve.averageJumpUpTime *= SWIPE_FALL_STRETCH;

    swiping = true;
    swipeSide = side;
    m_swipeStartX = x;
    m_swipeTime = 0;
    m_wallReached = false;

    ++m_level.swipeCount;
    if (idleSwipe)
        ++m_level.randomSwipeCount;
    if (!RhytmTutorial::instance)
        ++m_tutorialFreeSwipes;
    if (isAtTutorialSwipe())
        unslomo();
}

// Tries four reasons in order: a dodged hazard, nothing left to dodge, a warning too fresh to
// react to, and a collectable on that side. Without `apply` it makes no hazard safe, though
// idleSwipe is reset even then.
bool SheepObject::swipeIsSafe(SheepSwipeDirection side, bool apply)
{
    idleSwipe = false;
    if (apply)
        m_collectSwipe = false;

    const auto warnings = m_level.all<ObstacleWarning>();
    const auto obstacles = m_level.all<Obstacle>();
    const auto dodge = [apply](auto* hazard) {
        if (hazard && apply)
            hazard->makeSafe();
        return hazard != nullptr;
    };
    // Warnings are tried first and the search stops at a match, so one swipe makes at most one
    // hazard safe.
    if (dodge(findDodged(warnings, side)) || dodge(findDodged(obstacles, side)))
        return true;

    // Also true when both lists are empty. Such a swipe is safe but idle, so it does not count as
    // purposeful.
    if (std::ranges::all_of(warnings, &ObstacleWarning::isSafe) && std::ranges::all_of(obstacles, &Obstacle::isSafe)) {
        idleSwipe = apply;
        return true;
    }

    const auto fresh = std::ranges::find_if(warnings, [side](const ObstacleWarning* warning) {
        return warning->getSide() != side && warning->getAge() < FORGIVEN_WARNING_AGE;
    });
    if (fresh != warnings.end()) {
        if (apply)
            (*fresh)->forgiveSwipe();
        idleSwipe = apply;
        return true;
    }

    // Reached while some hazard is still unsafe. idleSwipe stays false, so swipe() treats this one
    // as purposeful.
    const bool towardCollectable = CollectableObject::instance && CollectableObject::instance->getSide() == side;
    if (towardCollectable && apply)
        m_collectSwipe = true;
    return towardCollectable;
}

bool SheepObject::isSwipingHard() const
{
    // A tap jump during the swipe sets tapJump and so ends this state early.
    return swiping && m_swipeTime <= HARD_SWIPE_SPAN * curve.getSwipeMoveTime() && !curve.tapJump;
}
