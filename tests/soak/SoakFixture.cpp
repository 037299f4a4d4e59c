/*
 * Drives the game frame by frame and checks it after each one. The constructor draws the window
 * and the friends from the seed; play() then alternates random moves with disturbances, and the
 * moves spend their time in pass(), which delivers answers, steps the game and calls watch(). The
 * limits are measured in m_frames, which runs on across relaunches. A failed check ends the game
 * early, because pass() and play() both test HasFailure().
 */
#include "soak/SoakFixture.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/result/ResultMenu.h"
#include "soak/Disturbances.h"
#include "soak/RandomPlayer.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

#include <array>
#include <cstdlib>
#include <unistd.h>

using namespace engine;

namespace {

constexpr long FRAMES_A_SECOND = 60;
// Must stay well below TRAPPED_FRAMES. After 40 s on one screen the disturbances stop and the
// random player no longer plays runs or quits from the main menu, which leaves 260 s to get out by
// other means before watch() fails.
constexpr long LINGERING_FRAMES = 40 * FRAMES_A_SECOND;
constexpr long TRAPPED_FRAMES = 300 * FRAMES_A_SECOND;
/// A screen that has taken none of the player's touches for this long has gone deaf.
constexpr long DEAF_FRAMES = 8 * FRAMES_A_SECOND;
/// A frame that takes this many real seconds has hung, and the alarm ends the process.
constexpr unsigned HANG_SECONDS = 120;

// These are odds and not fixed intervals. At 60 frames a second they come to about one drawn frame
// in 10 s, one stutter in 5 s and one host answer in 1 s.
constexpr std::size_t FRAMES_PER_DRAWN_FRAME = 600;
constexpr std::size_t FRAMES_PER_STUTTER = 300;
constexpr std::size_t FRAMES_PER_HOST_ANSWER = 60;
constexpr std::size_t MOVES_PER_DISTURBANCE = 25;
/// Of these games, one talks over the real network.
constexpr std::uint32_t GAMES_PER_REAL_NETWORK = 8;

constexpr std::array COMPLAINING_FILES{"WebAnswers.cpp", "LeaderboardWindow.cpp"};

/// Names the full screen that the player is on; popups come and go above it.
std::string currentPlace()
{
    if (!AppScene::instance->isGameReady() || AppScene::instance->isLoading())
        return "a loading screen";
    // A menu that is open names the place even if a run or a result lies beneath it.
    if (const GameScene* menu = MenuManager::instance->getCurrentMenu())
        return menu->getName();
    // A rich player has many chests to open there, and each is a step toward leaving.
    if (ResultMenu::instance)
        return "the result screen at level " + std::to_string(UpgradeManager::instance->getLevel());
    // The number makes each run a place of its own, so a player who goes from run to run is not
    // taken for trapped.
    return "run " + std::to_string(AppScene::instance->getRunsStarted());
}

} // namespace

// Seeds whose half leaves 1 when divided by 8 keep an empty transport and so use the real network:
// 2 and 3, then 18 and 19. Seed 4 gives 2 and gets the replayable one. Each such pair has an even
// seed, for which SoakTest presets a rich player, and an odd one.
SoakFixture::SoakFixture(std::uint32_t worldSeed) : chance(worldSeed)
{
    seed = worldSeed;
    windowSize = chance.pick(std::array<PixelSize, 3>{SMALL_WINDOW, {360, 780}, {480, 640}});
    serviceAddress = service.serviceAddress();
    services.social = &m_socialNetwork;
    // Chosen across both kinds of player and every kind of service.
    if ((worldSeed / 2) % GAMES_PER_REAL_NETWORK != 1)
        transport = network.transport();
    populateService();
}

void SoakFixture::expectBadAnswers()
{
    m_alwaysExcused = true;
    allowComplaints();
}

void SoakFixture::allowComplaints()
{
    // These two complain of a leaderboard that is malformed or lacks the player, and carry on.
    for (const char* file : COMPLAINING_FILES)
        diagnostics.allowAssertionsIn(file);
}

void SoakFixture::serveAs(StandInService::Behaviour behaviour)
{
    service.behave(behaviour);
    m_serviceLies = behaviour != StandInService::Behaviour::Normal;
    // Going back to Normal leaves m_excused set, because the running game still holds what it was
    // told. Only relaunch() takes the excuse back.
    if (m_serviceLies && !std::exchange(m_excused, true))
        allowComplaints();
}

SoakFixture::~SoakFixture()
{
    // Cancels the pending alarm, which would otherwise end the process during whatever runs next.
    alarm(0);
}

int SoakFixture::numberFromEnvironment(const char* name, int fallback)
{
    // Only an unset variable gives the fallback. Text that does not start with a number makes
    // std::stoi throw.
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

void SoakFixture::TearDown()
{
    // Comes before the base class's TearDown(), while there is still a game to take a picture of.
    if (HasFailure() && isRunning())
        screenshot("soak-" + std::to_string(seed));
    GameFixture::TearDown();
}

void SoakFixture::populateService()
{
    constexpr std::array NAMES{"Ada", "Bartholomew Featherstonehaugh the Younger", "Zoë Ångström", "羊", "%s%n", "x"};
    for (int count = chance.between(0, 14); count > 0; --count) {
        // Counts down from at most 14, so the ids are distinct and lie between 2001 and 2014.
        const std::string id = std::to_string(2000 + count);
        const int best = chance.between(0, 150);
        // The initializers run in the order written, which fixes the order of the draws. The daily
        // best is drawn up to the overall best and so never exceeds it.
        service.addFriend(id, {.name = chance.pick(NAMES),
                               .country = "GB",
                               .best = best,
                               .dailyBest = chance.between(0, best),
                               .character = chance.between(0, SELECTABLE_SHEEP_COUNT - 1),
                               .online = chance.oneIn(2)});
    }
}

void SoakFixture::presetRichPlayer()
{
    presetExperiencedPlayer(chance.between(3, 120));
    // The numbers are upper limits, and half of the draws use a tenth of them in whole numbers:
    // money then ends at 3000 and tokens at 12 / 10, which is 1.
    const std::initializer_list<std::pair<const char*, int>> mostOfEach{{"money", 30'000},
                                                                        {"crystall", 3000},
                                                                        {"tokens", 12},
                                                                        {"levelSaveKey", 30},
                                                                        {"best_score", 200},
                                                                        {"game_launches", 60},
                                                                        {"taps", 60'000},
                                                                        {"swipes", 12'000},
                                                                        {"dies", 1200},
                                                                        {"time", 4000},
                                                                        {"totalGameTime", 9000},
                                                                        {"totalPlayTime", 4000},
                                                                        {"collectables0SaveKey", 3000},
                                                                        {"collectables1SaveKey", 400},
                                                                        {"collectables2SaveKey", 400},
                                                                        {"collectables3SaveKey", 400}};
    // Half are small, so that the player also runs out of things.
    for (const auto& [key, most] : mostOfEach)
        presetSaved(key, chance.between(0, chance.oneIn(2) ? most : most / 10));
    presetSaved("potions", "3*0|2*1|4*1|");
}

void SoakFixture::play(double seconds)
{
    // Made once for the whole game, relaunches included: it keeps only references to the fixture
    // and its Chance, and looks the scenes up anew for each move.
    RandomPlayer player(*this);
    Disturbances disturbances(*this);
    // Fifteen minutes make 54,000 frames. The end is checked between moves, so the last move may
    // run past it.
    for (const long end = m_frames + std::lround(seconds * FRAMES_A_SECOND); m_frames < end && !HasFailure();) {
        player.makeMove();
        if (Engine::current().isQuitting())
            relaunch();
        else if (chance.oneIn(MOVES_PER_DISTURBANCE) && !isLingering())
            disturbances.causeOne();
    }
}

void SoakFixture::pass(int frames)
{
    for (; frames > 0 && !HasFailure(); --frames) {
        // The old value is tested, so the very first frame already sets the alarm. It is set anew
        // every 60 frames, and the log is emptied then so that it does not grow with the length of
        // the game.
        if (m_frames++ % FRAMES_A_SECOND == 0) {
            alarm(HANG_SECONDS);
            diagnostics.clearLog();
        }
        // Once for each frame and before the step, since the network counts its own frames by
        // these calls.
        network.deliverDueAnswers();
        if (chance.oneIn(FRAMES_PER_HOST_ANSWER))
            answerAsHost();

        // A stutter replaces the usual step with none at all, a tiny one or one of up to 2 s. It
        // still counts as one frame, so the limits do not follow the game's own time.
        const float dt = chance.oneIn(FRAMES_PER_STUTTER) ? chance.pick(std::array{0.f, 0.001f, 0.1f, 2.f}) : FRAME;
        stepBy(dt, chance.oneIn(FRAMES_PER_DRAWN_FRAME) ? Drawing::Shown : Drawing::Skipped);
        // A failed assertion leaves only watch(). The loop's own test of HasFailure() is what
        // stops the frames.
        watch();
    }
}

void SoakFixture::relaunch()
{
    shutDown();
    // After the shutdown, as the callbacks belong to the game that has ended, and before launch(),
    // whose own requests must stay.
    network.dropRequests();
    // What the lies brought lives in no save, so a new game that hears the truth has nothing to complain of.
    if (m_excused && !m_serviceLies && !m_alwaysExcused) {
        m_excused = false;
        for (const char* file : COMPLAINING_FILES)
            diagnostics.forbidAssertionsIn(file);
    }
    launch();
}

void SoakFixture::touchDown(Vec2 point, int finger)
{
    // The watch learns of the touch before the press goes in, because the press may change the
    // screen.
    m_hearing.beforeTouchDown(point, finger);
    pressInWindow(point, finger);
    m_hearing.afterTouchDown(finger);
}

void SoakFixture::touchUp(Vec2 point, int finger)
{
    liftInWindow(point, finger);
    m_hearing.afterTouchUp(finger);
}

void SoakFixture::answerAsHost()
{
    // The count is cleared before the listener is called, so a video that the callback starts is
    // kept for a later answer. Several videos shown since the last answer get a single reply.
    if (std::exchange(host.java.videosShown, 0) > 0) {
        if (chance.oneIn(3))
            host.java.videoListener->onVideoFail();
        else
            host.java.videoListener->onVideoCompleted();
    }

    // The requests are cleared even if nobody listens for the outcome.
    if (!std::exchange(host.share.requests, {}).empty() && host.share.listener) {
        using enum platform::ShareState;
        host.share.listener->onShareState(
            {.state = chance.pick(std::array{Success, Fail, Cancelled}), .target = platform::ShareTarget::Twitter});
    }
}

void SoakFixture::watch()
{
    // Only a change of name restarts the clock. m_place starts out empty, so the first frame
    // counts as an arrival.
    if (std::string place = currentPlace(); place != m_place) {
        m_place = std::move(place);
        m_arrivalFrame = m_frames;
    }
    ASSERT_LT(m_frames - m_arrivalFrame, TRAPPED_FRAMES)
        << "The player cannot leave " << m_place << ", which shows " << testing::PrintToString(shownTexts());
    // A failure in there does not return from here, so the balances are still checked in the same
    // frame.
    watchHearing();
    // The managers below are dereferenced unchecked, so they wait until the game is ready.
    if (!AppScene::instance->isGameReady())
        return;

    const UpgradeManager& wallets = *UpgradeManager::instance;
    ASSERT_GE(wallets.getExp(), 0) << "on " << m_place;
    ASSERT_GE(wallets.getCrystalls(), 0) << "on " << m_place;
    ASSERT_GE(wallets.getTokens(), 0) << "on " << m_place;

    for (const GameScene* screen : MenuManager::instance->getActiveMenus()) {
        // Names are kept instead of pointers, since summary() reads them after the screens may
        // have gone.
        if (screen)
            m_screensSeen.insert(screen->getName());
    }
}

void SoakFixture::watchHearing()
{
    m_hearing.onFrame(m_frames);
    ASSERT_LT(m_hearing.deafFrames(m_frames), DEAF_FRAMES)
        << m_place << " took none of " << m_hearing.untakenTouches()
        << " touches in a row on buttons that nothing covered, the last on \"" << m_hearing.lastUntakenButton()
        << "\", with nothing over it, for " << DEAF_FRAMES / FRAMES_A_SECOND << " s; it shows "
        << testing::PrintToString(shownTexts()) << ". To replay: BRACKENFOLD_SOAK_SEED=" << seed;
}

bool SoakFixture::isLingering() const
{
    // Becomes true in frame 2401 after the arrival, and false again as soon as the place changes.
    return m_frames - m_arrivalFrame > LINGERING_FRAMES;
}

std::string SoakFixture::summary() const
{
    std::string text = std::to_string(m_frames) + " frames";
    for (const char* key : {"launches", "best_score", "levelSaveKey", "money", "crystall", "taps"})
        text += std::string(", ") + key + ' ' + std::to_string(SaveManager::instance->getInt(key));
    text += "; screens:";
    // The set is sorted, so the order does not tell which screen came first.
    for (const std::string& name : m_screensSeen)
        text += ' ' + name;
    return text;
}
