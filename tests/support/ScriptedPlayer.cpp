/*
 * Plays the game through touch input, with one decision at each call of act(). A swipe in progress
 * goes first, then the pause after the last touch; after that the player finds its way out of the
 * main menu or hands over to play(). play() brings each style through the opening, and
 * keepRhythm() times the later jumps and picks a swipe or a tap. Swipes and pauses are counted in
 * calls, so act() belongs before each frame.
 */
#include "support/ScriptedPlayer.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "objects/tutorials/CollectablesTutorial.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "support/NodeSearch.h"
#include "utils/GameUtils.h"

using namespace engine;
using Side = SheepSwipeDirection;

namespace {

constexpr int FINGER = 0;
// Three moves of 40 put the finger 40, 80 and then 120 away from where it began.
constexpr int STROKE_MOVES = 3;
constexpr float STROKE_STEP = 40;
// act() counts down before it compares, so five calls pass idle and the sixth may touch again.
constexpr int FRAMES_BETWEEN_TOUCHES = 6;
/// Long enough for a popup to come to rest.
constexpr float LOOK_AT_MENU_TIME = 0.6f;

// In fractions of the screen's height.
constexpr float JUMP_BELOW = 0.4f;
constexpr float ROOM_FOR_A_SWIPE = 0.58f;

/// A collectable is swiped for when it has risen to about the character's height.
constexpr float COLLECT_REACH = 80;

Vec2 restingPlace()
{
    return {GameUtils::screenWidth / 2, GameUtils::screenHeight * 0.45f};
}

/// The main menu may first ask for a login.
/// Past the login reminder and the award reminder's notice, which keep the menu out of reach until dismissed.
Vec2 findWayIntoRun()
{
    auto dismissals = NodeSearch::withText(*AppScene::instance, "Maybe later");
    if (dismissals.empty() && MenuManager::instance->localNotificationWarning->getIsActive())
        dismissals = NodeSearch::withFrame(*MenuManager::instance->localNotificationWarning, "button yes.png");
    // The last match is drawn on top, so it is the one that a touch reaches.
    return dismissals.empty() ? restingPlace() : NodeSearch::boundsOnScreen(*dismissals.back()).center();
}

// Gives the side of the first unsafe obstacle below the character. Warnings count only when there
// is no such obstacle, and None means that a plain tap will do.
Side safeSide(const LevelScene& level)
{
    for (const Obstacle* obstacle : level.all<Obstacle>()) {
        if (!obstacle->isSafe() && obstacle->y < level.sheep->y)
            return obstacle->getSide();
    }
    for (const ObstacleWarning* warning : level.all<ObstacleWarning>()) {
        if (!warning->isSafe())
            return warning->getSide();
    }
    return Side::None;
}

// None would come out as Left, so the caller checks for None first.
Side opposite(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

} // namespace

void ScriptedPlayer::act()
{
    if (isTouching()) {
        continueStroke();
        return;
    }
    // The countdown stands first so that it also runs while the game is loading; it may go below
    // zero, which does no harm to the comparison.
    if (--m_restFrames > 0 || !AppScene::instance->isGameReady() || AppScene::instance->isLoading())
        return;

    const LevelScene* level = LevelScene::instance;
    if (MainMenu::instance->getIsActive()) {
        // Once a level exists the menu is on its way out, and another tap would land in the run.
        if (!level && MainMenu::instance->getShownTime() > LOOK_AT_MENU_TIME)
            tap(findWayIntoRun());
    } else if (level && !level->paused && !level->sheep->isDead()) {
        play(*level->sheep);
    }
}

void ScriptedPlayer::play(const SheepObject& sheep)
{
    // The opening comes before the styles, so even an idle player gets the run going. It taps only
    // in the lower half of the screen.
    const bool opening = sheep.jumps <= 1;
    const bool panelWaits = CollectablesTutorial::instance && CollectablesTutorial::instance->isWaiting();
    if (opening) {
        if (sheep.y < GameUtils::screenHeight / 2)
            tap(restingPlace());
    } else if (panelWaits || style == Style::Frantic) {
        tap(restingPlace());
    } else if (style != Style::Idle) {
        keepRhythm(sheep);
    }
}

void ScriptedPlayer::keepRhythm(const SheepObject& sheep)
{
    const float height = sheep.y / GameUtils::screenHeight;
    const RhytmTutorial* tutorial = RhytmTutorial::instance;
    const bool prompted = tutorial && sheep.ownSlomo;
    // While the tutorial slows the game, its prompt has to be fully shown. Otherwise the character
    // must be falling below 0.4 of the height: at 0.35 it is due when falling, not when rising.
    const bool due = prompted ? tutorial->alpha >= 1 : height < JUMP_BELOW && !sheep.curve.isRising();
    const Side safe = safeSide(*LevelScene::instance);
    const CollectableObject* prize = collects ? CollectableObject::instance : nullptr;

    // An obstacle goes before a collectable. With no jump due, a collectable 50 away is still
    // swiped for at height 0.5, but not at 0.6, which is above the limit of 0.58.
    if (due && safe != Side::None)
        beginStroke(style == Style::WrongWay ? opposite(safe) : safe);
    else if (prize && std::abs(prize->y - sheep.y) < COLLECT_REACH && height < ROOM_FOR_A_SWIPE)
        beginStroke(prize->getSide());
    else if (due)
        tap(restingPlace());
}

void ScriptedPlayer::tap(Vec2 place)
{
    // Both touches fall in the same call, so a tap never needs continuing.
    input().touchBegan(FINGER, place);
    input().touchEnded(FINGER, place);
    m_restFrames = FRAMES_BETWEEN_TOUCHES;
}

void ScriptedPlayer::beginStroke(Side side)
{
    // Only puts the finger down; the moves follow in later calls of act(), one in each.
    input().touchBegan(FINGER, restingPlace());
    m_strokeSide = side;
    m_strokeMoves = 0;
}

void ScriptedPlayer::continueStroke()
{
    ++m_strokeMoves;
    const float travel = STROKE_STEP * static_cast<float>(m_strokeMoves);
    const Vec2 place = restingPlace() + Vec2{m_strokeSide == Side::Left ? -travel : travel, 0};
    input().touchMoved(FINGER, place);
    if (m_strokeMoves < STROKE_MOVES)
        return;
    // Reached on the third move. The finger lifts where it last moved to, and the pause starts
    // only now.
    input().touchEnded(FINGER, place);
    m_strokeSide = Side::None;
    m_restFrames = FRAMES_BETWEEN_TOUCHES;
}
