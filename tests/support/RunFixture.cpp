#include "support/RunFixture.h"

#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/result/ResultMenu.h"

#include <cmath>
#include <stdexcept>

bool RunFixture::playUntil(const std::function<bool()>& condition, float limit)
{
    return runUntil(
        [&] {
            if (condition())
                return true;
            player.act();
            return false;
        },
        limit);
}

void RunFixture::playFor(float seconds)
{
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        player.act();
        step();
    }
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
