/*
 * Moves the game through a run by letting the scripted player act before each frame. playUntil()
 * and playFor() are the two loops, and the other steps build on them, each waiting for a state of
 * the game and not for a fixed time. A step that doesn't get there throws, which ends the test at
 * once.
 */
#include "support/RunFixture.h"

#include "AppScene.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/result/ResultMenu.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::uint32_t MAX_SEEDS = 50;

} // namespace

bool RunFixture::playUntil(const std::function<bool()>& condition, float limit)
{
    return runUntil(
        [&] {
            // Asked before the player acts, so no further touch is made once the condition holds.
            if (condition())
                return true;
            player.act();
            return false;
        },
        limit);
}

void RunFixture::playFor(float seconds)
{
    // Rounded, so that a tiny error in the division doesn't cost a frame.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        player.act();
        step();
    }
}

void RunFixture::bootInSeason(Season season)
{
    for (launch(); AppScene::instance->getSeason() != season; launch()) {
        shutDown();
        // The next launch() uses the new seed, and the one that fits stays set.
        if (++seed > MAX_SEEDS)
            throw std::runtime_error("No seed opens the game in that season");
    }
    if (!runUntil([] { return AppScene::instance->isGameReady(); }))
        throw std::runtime_error("The game did not get past its splash");
}

void RunFixture::openRun()
{
    if (!isRunning())
        boot();
    if (!playUntil([] { return LevelScene::instance && sheep().jumps > 0 && !MainMenu::instance->getIsActive(); }))
        throw std::runtime_error("No run was started");
}

void RunFixture::startRun()
{
    openRun();
    // The opening jump counts as the first, so the player's first tap makes it two.
    if (!playUntil([] { return sheep().jumps > 1; }))
        throw std::runtime_error("The run did not take its first tap");
}

void RunFixture::playToResult(ScriptedPlayer::Style style)
{
    player.style = style;
    if (!playUntil([] { return ResultMenu::instance != nullptr; }, 120))
        throw std::runtime_error("The run did not reach its result screen");
    player.style = ScriptedPlayer::Style::Careful;
}
