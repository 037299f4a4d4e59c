#include "support/ScreenFixture.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "engine/text/Label.h"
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
    ASSERT_TRUE(runUntil([] { return AppScene::instance->isLoading(); }, 1));
    ASSERT_TRUE(runUntil([] { return !AppScene::instance->isLoading(); }));
}

void ScreenFixture::inspect(const std::string& name)
{
    const std::string title = name + " " + std::to_string(windowSize.width) + "x" + std::to_string(windowSize.height);
    screenshot(title);

    // A line's box has some air around its letters.
    constexpr float AIR = 8.f;
    const Rect screen{-AIR, -AIR, GameUtils::screenWidth + 2 * AIR, GameUtils::screenHeight + 2 * AIR};
    for (const Label* label : NodeSearch::ofType<Label>(*AppScene::instance)) {
        const Rect box = NodeSearch::boundsOnScreen(*label);
        EXPECT_TRUE(label->getText().empty() ||
                    (screen.contains(box.origin()) && screen.contains({box.right(), box.top()})))
            << title << ": \"" << label->getText() << "\" reaches past the screen";
    }
}
