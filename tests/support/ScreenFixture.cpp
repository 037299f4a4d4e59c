/*
 * Takes the game from screen to screen and checks the layout of what shows. The waits in seconds
 * let animations finish, so that inspect() sees screens at rest. openRun() and playToResult() of
 * the base class do the playing.
 */
#include "support/ScreenFixture.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "support/LayoutCheck.h"
#include "utils/GameUtils.h"

using namespace engine;

ScreenFixture::ScreenFixture()
{
    windowSize = SMALL_WINDOW;
    presetExperiencedPlayer();
}

void ScreenFixture::open(GameScene* screen)
{
    MenuManager::instance->show(screen);
    runFor(0.7f);
}

void ScreenFixture::fallWithScore(int points)
{
    openRun();
    LevelScene::instance->addExp(points);
    LevelScene::countCollected(CollectableType::Coin, points);
    // Idle keeps the player from tapping after the opening, so the run soon ends.
    playToResult(ScriptedPlayer::Style::Idle);
}

void ScreenFixture::skipToButtons()
{
    runFor(0.8f);
    tapText("Skip");
    runFor(1.2f);
}

void ScreenFixture::waitForReload()
{
    // Waits for the loading to begin; otherwise the next wait could succeed before the reload had
    // started.
    ASSERT_TRUE(runUntil([] { return AppScene::instance->isLoading(); }, 1));
    ASSERT_TRUE(runUntil([] { return !AppScene::instance->isLoading(); }));
}

void ScreenFixture::inspect(const std::string& name)
{
    const std::string title = name + " " + std::to_string(windowSize.width) + "x" + std::to_string(windowSize.height);
    screenshot(title);

    LayoutCheck::expectRoom(*AppScene::instance, title);
}
