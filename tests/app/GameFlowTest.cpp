// The way through the game as a new player takes it, by touches and the back key alone.

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "support/RunFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

using namespace engine;

namespace {

// Finds its targets by the text or frame on the screen, so a step that fails names the thing that
// never appeared.
class GameFlowTest : public RunFixture {
protected:
    // The constructor runs before SetUp() and the test's own boot(), so the size is already set
    // when the game starts.
    GameFlowTest() { windowSize = SMALL_WINDOW; }

    void die(ScriptedPlayer::Style style)
    {
        playToResult(style);
        runFor(1);
    }

    /// Waits until the thing shows and has come to rest, and taps it.
    void pressText(std::string_view text)
    {
        ASSERT_TRUE(runUntil([&] { return showsText(text); })) << text;
        runFor(0.8f);
        tapText(text);
    }
    void pressButton(std::string_view frame)
    {
        ASSERT_TRUE(runUntil([&] { return showsFrame(frame); })) << frame;
        runFor(0.8f);
        tapFrame(frame);
    }

    // The back key has no target to wait for, so the delay alone gives the last screen time to
    // settle.
    void goBack()
    {
        runFor(0.8f);
        pressBack();
    }
};

TEST_F(GameFlowTest, FromTheFirstLaunchThroughEveryScreenAndBackAgain)
{
    // These two buttons would otherwise take thirty runs to appear.
    setConfig("ETC.menuShow.leaderboard.gameplays", "1");
    setConfig("ETC.menuShow.friend.gameplays", "1");
    boot();
    pressText("Maybe later");
    runFor(0.5f);
    openRun();
    // Stops with no finger down, so that the back key which follows does not arrive in the middle
    // of a touch.
    ASSERT_TRUE(
        playUntil([&] { return !RhytmTutorial::instance && level().getScore() >= 4 && !player.isTouching(); }, 180));

    pressBack();
    pressButton("play_button0001.png");
    ASSERT_TRUE(runUntil([&] { return showsText("1"); }, 3));
    die(ScriptedPlayer::Style::Idle);

    // The first revive of a run is for a video, the second for crystals.
    tapText("Revive");
    // The test plays the host's part and reports the video as watched; the game gets a step to act
    // on it before the result screen is checked.
    host.java.videoListener->onVideoCompleted();
    step();
    ASSERT_EQ(ResultMenu::instance, nullptr);
    die(ScriptedPlayer::Style::Frantic);
    // Read right before the tap, so that the difference is the price of the revive alone.
    const int crystals = UpgradeManager::instance->getCrystalls();
    tapText("Revive");
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), crystals - 20);
    die(ScriptedPlayer::Style::WrongWay);

    const int score = LevelScene::instance->getScore();
    // Experience climbs bit by bit from 0 to the score. The score must lie below the target, so
    // that the count ends on exactly that number without reaching the target on its way.
    ASSERT_LT(score, UpgradeManager::instance->getTargetExp());
    EXPECT_EQ(UpgradeManager::instance->getExp(), 0);
    ASSERT_TRUE(runUntil([&] { return UpgradeManager::instance->getExp() == score; }, 12));
    tapFrame("gui-gui restart0001.png");

    pressButton("Button pause0001.png");
    // A score of 0 shows that the restart led to a new run, as the revives had kept the old one
    // going.
    EXPECT_EQ(LevelScene::instance->getScore(), 0);
    pressButton("Button menue.png");

    pressButton("Button settings0001.png");
    // The music button and the checkbox are pressed once each; what they changed is checked at the
    // very end, after the restart.
    pressButton("Button music0001.png");
    pressButton("Chekbox0002.png");
    pressText("Credits");
    // The first step back leaves the credits, the second the settings.
    goBack();
    goBack();

    pressButton("Button score.png");
    EXPECT_TRUE(ScoresMenu::instance->getIsActive());
    goBack();
    pressButton("Button friens.png");
    EXPECT_TRUE(MenuManager::instance->friendsMenu->getIsActive());
    goBack();
    // Checked before the last press, to show that the one before closed the friends screen and
    // nothing more. With no screen left to close, the next one quits.
    EXPECT_FALSE(Engine::current().isQuitting());
    goBack();
    EXPECT_TRUE(Engine::current().isQuitting());

    // The score noted before the restart is compared with what the game reports afterwards, so
    // progress and settings must both have been saved.
    restart();
    EXPECT_EQ(SocialManager::instance->getBestScore(), score);
    EXPECT_EQ(UpgradeManager::instance->getExp(), score);
    EXPECT_FALSE(SoundManager::getInstance()->isMusicEnabled());
    EXPECT_FALSE(SaveManager::instance->isBloodyHurtsEnabled());
}

} // namespace
