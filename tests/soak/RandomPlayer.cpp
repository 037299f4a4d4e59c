/*
 * Turns draws from the fixture's Chance into touches, keys and text for the running game.
 * makeMove() picks one gesture and then lets frames go by through SoakFixture::pass(). Frames also
 * pass inside gestures, so the scene can change between a press and its lift; gestures therefore
 * keep points across frames, not pointers to nodes. An added, dropped or moved draw shifts the
 * draws after it, and with them what a seed replays.
 */
#include "soak/RandomPlayer.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/core/View.h"
#include "engine/input/Input.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "objects/character/SheepObject.h"
#include "soak/SoakFixture.h"
#include "support/ScriptedPlayer.h"

#include <array>

using namespace engine;

namespace {

constexpr int SECOND_FINGER = 1;
// Differs from the default finger 0, with which holdButton() taps while this one is still down.
constexpr int HOLDING_FINGER = 2;
constexpr int LONGEST_STRETCH_FRAMES = 40 * 60;
constexpr int LONGEST_FALL_FRAMES = 8 * 60;

bool isRunLive()
{
    const LevelScene* level = LevelScene::instance;
    return level && !level->paused && level->sheep && !level->sheep->isDead();
}

} // namespace

RandomPlayer::RandomPlayer(SoakFixture& game) : m_game(game), m_chance(game.chance) {}

void RandomPlayer::makeMove()
{
    struct Move {
        int weight;
        void (RandomPlayer::*make)();
    };
    // The weights add up to 87, of which tapButton holds 40.
    static constexpr std::array MOVES{Move{40, &RandomPlayer::tapButton},  Move{10, &RandomPlayer::tapPicture},
                                      Move{6, &RandomPlayer::tapAnywhere}, Move{5, &RandomPlayer::hammer},
                                      Move{8, &RandomPlayer::swipe},       Move{6, &RandomPlayer::pressTwoButtons},
                                      Move{4, &RandomPlayer::holdButton},  Move{4, &RandomPlayer::pressBack},
                                      Move{4, &RandomPlayer::wait}};

    // A live run is mostly played, but not while lingering: then the random gestures get their
    // turn, as one of them may find the way out.
    if (isRunLive() && !m_game.isLingering() && !m_chance.oneIn(4))
        playRun();
    else if (input().isTyping() && m_chance.oneIn(2))
        type();
    else
        std::invoke(m_chance.pickWeighted(MOVES).make, this);
    // At least one frame passes, so the loop in SoakFixture::play() moves toward its end whatever
    // the gesture did.
    m_game.pass(m_chance.between(1, m_chance.oneIn(3) ? 4 : 45));
}

void RandomPlayer::tapButton()
{
    tapAt(somewhereOn<MenuItem>());
}

void RandomPlayer::tapPicture()
{
    tapAt(somewhereOn<Sprite>());
}

void RandomPlayer::tapAnywhere()
{
    tapAt(anywhere());
}

void RandomPlayer::hammer()
{
    // Picked once, so the later taps hit the same spot even if the first one has replaced the
    // button.
    const Vec2 point = somewhereOn<MenuItem>();
    for (int taps = m_chance.between(2, 6); taps > 0; --taps) {
        tapAt(point);
        m_game.pass(m_chance.between(0, 6));
    }
}

void RandomPlayer::swipe()
{
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    const int frames = m_chance.between(1, 20);
    // Drawn from a range four times the length of the swipe, so most swipes stay single. With 10
    // frames the range is 1 to 40, and only 1 to 10 bring in the second finger.
    const int secondFingerFrame = m_chance.between(1, 4 * frames);

    m_game.touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction reaches 1 in the last frame, so the finger is at the end point before it
        // lifts there.
        m_game.touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        if (frame == secondFingerFrame)
            tapAt(somewhereOn<MenuItem>(), SECOND_FINGER);
        m_game.pass(1);
    }
    m_game.touchUp(to);
}

void RandomPlayer::pressTwoButtons()
{
    // The two picks are independent, so both fingers may land on one button.
    const Vec2 first = somewhereOn<MenuItem>();
    const Vec2 second = somewhereOn<MenuItem>();
    m_game.touchDown(first);
    m_game.touchDown(second, SECOND_FINGER);
    m_game.pass(m_chance.between(0, 5));
    m_game.touchUp(first);
    m_game.pass(m_chance.between(0, 2));
    m_game.touchUp(second, SECOND_FINGER);
}

/// The screen may well have changed under the finger by the time it lifts.
void RandomPlayer::holdButton()
{
    const Vec2 point = somewhereOn<MenuItem>();
    m_game.touchDown(point, HOLDING_FINGER);
    if (m_chance.oneIn(3))
        pressBack();
    else
        tapButton();
    m_game.pass(m_chance.between(0, 90));
    m_game.touchUp(point, HOLDING_FINGER);
}

void RandomPlayer::pressBack()
{
    // On the main menu the key ends the game, which is slow to start again and no way out of a trap.
    const bool mayQuit = MainMenu::instance && MainMenu::instance->getIsActive();
    // Off the main menu the key goes through each time. On it, never while lingering.
    if (!mayQuit || (!m_game.isLingering() && m_chance.oneIn(5)))
        input().keyReleased(Key::Back);
}

void RandomPlayer::type()
{
    // Among these are printf conversions, multibyte characters, bytes that are not valid UTF-8,
    // and the signs that separate the saved potions.
    constexpr std::array TEXTS{"Shepherd", "a",      " ",        "*|#",
                               "%s%n",     "Zoë 羊", "\xff\xc3", "a rather long line of words"};
    if (m_chance.oneIn(3))
        input().keyReleased(m_chance.oneIn(2) ? Key::Backspace : Key::Enter);
    else
        input().textEntered(m_chance.pick(TEXTS));
}

void RandomPlayer::wait()
{
    m_game.pass(m_chance.between(30, 300));
}

void RandomPlayer::playRun()
{
    using enum ScriptedPlayer::Style;
    ScriptedPlayer player(m_chance.pick(std::array{Careful, Careful, Careful, Careful, Frantic, WrongWay, Idle}));
    // A finger that is still down keeps the loop going past the last frame or the end of the run,
    // so that no touch is left hanging when the player goes out of scope.
    for (int frames = m_chance.between(60, LONGEST_STRETCH_FRAMES); (frames > 0 && isRunLive()) || player.isTouching();
         --frames) {
        player.act();
        m_game.pass(1);
    }

    // The pause button is the only one in reach during a fall, and pressing it would skip most result screens.
    if (m_chance.oneIn(4))
        return;
    // If the stretch ran out before the run did, nobody steers the sheep here for up to 480
    // frames.
    for (int frames = LONGEST_FALL_FRAMES; frames > 0 && LevelScene::instance && !ResultMenu::instance; --frames)
        m_game.pass(1);
}

void RandomPlayer::tapAt(Vec2 point, int finger)
{
    // With a pause of zero, press and lift fall between the same two frames.
    m_game.touchDown(point, finger);
    m_game.pass(m_chance.between(0, 4));
    m_game.touchUp(point, finger);
}

Vec2 RandomPlayer::anywhere()
{
    const Size screen = view().getSize();
    // Braces evaluate from left to right, so x is drawn before y under any compiler and the seed
    // replays the same point.
    return {screen.width * m_chance.fraction(), screen.height * m_chance.fraction()};
}

template <typename T>
Vec2 RandomPlayer::somewhereOn()
{
    const std::vector<T*> nodes = NodeSearch::ofType<T>(*AppScene::instance);
    if (nodes.empty())
        return anywhere();

    // The later a node is drawn, the less likely it is to be covered.
    const std::size_t first = m_chance.oneIn(2) ? 0 : m_chance.below(nodes.size());
    // With five nodes and first at 3, the pick is between the last two; with first at 0, it is
    // among all five.
    return NodeSearch::boundsOnScreen(*nodes[first + m_chance.below(nodes.size() - first)]).center();
}
