#include "support/OnlineFixture.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/net/HttpClient.h"
#include "social/SocialManager.h"
#include "support/ScriptedPlayer.h"

#include <gmock/gmock.h>

namespace {

constexpr int LONGEST_RUN_FRAMES = 3600;

} // namespace

OnlineFixture::OnlineFixture()
{
    serviceAddress = service.serviceAddress();
    services.social = &m_network;
    presetExperiencedPlayer();
}

void OnlineFixture::TearDown()
{
    // The game is torn down first, so that a refusal during its shutdown still fails the test.
    GameFixture::TearDown();
    EXPECT_THAT(service.model().refusals, testing::IsEmpty());
}

void OnlineFixture::runOnline(float seconds)
{
    // The condition never holds, so the limit becomes the duration and the result says nothing.
    std::ignore = runOnlineUntil([] { return false; }, seconds);
}

bool OnlineFixture::runOnlineUntil(const std::function<bool()>& condition, float limit)
{
    return runUntil(
        [&] {
            // Comes before the condition, which is then asked when the answers are in.
            waitForNetwork();
            return condition();
        },
        limit);
}

void OnlineFixture::logIn()
{
    step();
    SocialManager::instance->loginOnFacebook();
    runOnline(0.5f);
    ASSERT_TRUE(SocialManager::instance->isFacebookLogged());
}

void OnlineFixture::playRun(int score)
{
    MainMenu::instance->playCallback();
    ASSERT_TRUE(runUntil([] { return LevelScene::instance && !MainMenu::instance->getIsActive(); }));
    // Given up front, since the idle player only makes the opening taps and earns nothing by
    // skill.
    LevelScene::instance->addExp(score);

    ScriptedPlayer player(ScriptedPlayer::Style::Idle);
    for (int frame = 0; !ResultMenu::instance; ++frame) {
        // Frames 0 to 3600 are played, so an endless run throws after 3601 steps instead of
        // hanging the test.
        if (frame > LONGEST_RUN_FRAMES)
            throw std::runtime_error("The run did not end");
        player.act();
        step();
    }
}

void OnlineFixture::revisitMainMenu()
{
    MenuManager::instance->hide();
    MenuManager::instance->show(MainMenu::instance);
}

void OnlineFixture::slowDownService(std::chrono::milliseconds patience)
{
    engine::http().setReadTimeout(patience);
    service.behave(StandInService::Behaviour::Slow);
}

ServiceModel::Player OnlineFixture::playerOnService() const
{
    return service.model().players[StandInService::PLAYER_ID];
}
