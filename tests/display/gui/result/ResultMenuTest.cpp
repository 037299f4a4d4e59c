/*
 * Drives the end of a run as a player would and checks what the result screen shows and what it
 * does to balances, saved switches and analytics. A test ends a run with a chosen score, lets game
 * time pass, taps by text, frame or position, and then reads the outcome. Tests that go through
 * several runs either revive and fall again, or leave through a button and wait for the reload
 * before they touch the new scene. Time matters throughout, since the wait, the video cooldown and
 * the free gift all depend on how far it has moved.
 */
#include "display/gui/result/ResultMenu.h"
#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/result/BonusScore.h"
#include "display/gui/result/ResultPhoto.h"
#include "display/gui/result/ResultRules.h"
#include "display/gui/wheel/SpinWheel.h"
#include "support/ScreenFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class ResultMenuTest : public ScreenFixture {
protected:
    // Needs a result screen that is still waiting, so it follows a fall. The button is looked up
    // by its text after 0.8 seconds.
    void pressRevive()
    {
        runFor(0.8f);
        tapText("Revive");
    }

    // A result menu that is gone proves that the revive went through. The level must also be
    // running again before the next fall can count.
    void dieAgain()
    {
        ASSERT_EQ(ResultMenu::instance, nullptr);
        ASSERT_TRUE(runUntil([] { return !LevelScene::instance->paused; }));
        fallWithScore(0);
    }

    static int crystals() { return UpgradeManager::instance->getCrystalls(); }
};

TEST_F(ResultMenuTest, WaitsFiveSecondsUnlessSkippedBesideThePhoto)
{
    fallWithScore(5);
    runFor(1.4f);
    // About 3.6 of the five seconds are left here. The screen rounds them up to 4, while the skip
    // event further down reports 3.
    EXPECT_TRUE(showsText("Wait 4"));
    EXPECT_FALSE(showsFrame("gui-gui restart0001.png"));
    tap(findFrame("photo.png"));
    EXPECT_FALSE(ResultMenu::instance->isInCorner());

    tap(Vec2{15, 400});
    EXPECT_TRUE(ResultMenu::instance->isInCorner());
    EXPECT_EQ(host.analytics.latest("Press Result Skip")["timeLeft"], "3");

    runFor(2);
    tapFrame("gui-gui restart0001.png");
    waitForReload();
    fallWithScore(5);
    // Together the two checks place the end of the wait between 4.9 and 5.1 seconds after the
    // fall.
    EXPECT_FALSE(runUntil([] { return ResultMenu::instance->isInCorner(); }, 4.9f));
    EXPECT_TRUE(runUntil([] { return ResultMenu::instance->isInCorner(); }, 0.2f));
}

TEST_F(ResultMenuTest, ThePhotosBlockerReachesItsTopButLeavesItsLowerEdgeToSkip)
{
    fallWithScore(5);
    runFor(1);
    const Node& photo = *NodeSearch::ofType<ResultPhoto>(*AppScene::instance).at(0);
    // The offsets are in the photo's own units from its centre, so the conversion takes its place
    // and scale on the screen into account.
    tap(photo.convertToWorldSpace({0, 285}));
    EXPECT_FALSE(ResultMenu::instance->isInCorner()) << "the white border above the picture";
    tap(photo.convertToWorldSpace({0, -235}));
    EXPECT_TRUE(ResultMenu::instance->isInCorner()) << "the strip above the share buttons";
}

TEST_F(ResultMenuTest, FirstReviveIsAVideoAndLaterOnesCostMoreThanTheirPrice)
{
    presetSaved("crystall", 60);
    fallWithScore(5);
    pressRevive();
    EXPECT_EQ(host.java.videosShown, 1);
    // Asking for the video does not revive yet: the menu stays until the listener hears that the
    // video was completed.
    ASSERT_NE(ResultMenu::instance, nullptr);
    host.java.videoListener->onVideoCompleted();
    step();
    EXPECT_EQ(crystals(), 60);

    dieAgain();
    pressRevive();
    // The second revive costs 20 of the 60 crystals and shows no video.
    EXPECT_EQ(crystals(), 40);

    // The third revive costs 40, and a balance equal to the price is not enough.
    dieAgain();
    pressRevive();
    EXPECT_NE(ResultMenu::instance, nullptr);
    EXPECT_EQ(crystals(), 40);
    EXPECT_EQ(host.analytics.latest("Buy Revive")["hasEnoughMoney"], "0");
    EXPECT_EQ(host.java.videosShown, 1);
}

TEST_F(ResultMenuTest, AFailedVideoHoldsTheWaitAndThenRevivesForFreeOncePerCooldown)
{
    fallWithScore(5);
    pressRevive();
    host.java.videoListener->onVideoFail();
    // Longer than the five seconds of the wait, which would have ended by now if the failure had
    // not held it.
    runFor(8);
    ASSERT_TRUE(MenuManager::instance->noAdsMenu->getIsActive());
    EXPECT_FALSE(ResultMenu::instance->isInCorner());
    tapText("Back");
    pressRevive();
    EXPECT_EQ(crystals(), 40);
    dieAgain();

    // The waits add up: 120 seconds after the free revive no video is offered, but 60 seconds
    // later, at 180 and more, it is.
    for (const auto& [wait, video] : {std::pair{120s, false}, {60s, true}}) {
        skipToButtons();
        tapFrame("gui-gui restart0001.png");
        waitForReload();
        advanceClock(wait);
        fallWithScore(0);
        runFor(1);
        EXPECT_EQ(showsText("Watch\nvideo"), video);
    }
}

TEST_F(ResultMenuTest, OnlyANewBestIsCelebratedAndOnlyViolenceIsPraised)
{
    fallWithScore(20);
    skipToButtons();
    EXPECT_TRUE(showsText("New best score!"));
    EXPECT_TRUE(showsFrame("blood corner.png"));
    const std::string_view praise = ResultRules::praiseFor(sheep().getDamageFactor()).text;
    EXPECT_TRUE(runUntil([&] { return showsText(praise); }, 1));

    // The second run differs in two ways: its 20 points merely equal the best score, which drops
    // the celebration, and the switch turned off here drops the splash and the praise.
    SaveManager::instance->saveInt("bloodHurtsEnabled", 0);
    tapFrame("gui-gui restart0001.png");
    waitForReload();
    fallWithScore(20);
    skipToButtons();
    EXPECT_FALSE(showsText("New best score!"));
    EXPECT_FALSE(showsFrame("blood corner.png"));
    EXPECT_FALSE(showsText(ResultRules::praiseFor(sheep().getDamageFactor()).text));
}

TEST_F(ResultMenuTest, TheFriendsBonusJoinsTheScoreInStages)
{
    // Lies between the plain 100 points and the 112 with the bonus, so the new best depends on the
    // bonus being counted.
    presetSaved("best_score", 105);
    boot();
    int newBests = 0;
    auto* strip = AppScene::instance->addChild(make<BonusScore>(100, 12, [&] { ++newBests; }), 5000);
    strip->setPosition(screenCenter());
    strip->scheduleUpdate();

    runFor(0.7f);
    EXPECT_TRUE(showsText("Score: 100") && showsText("+12%"));
    runFor(0.65f);
    EXPECT_TRUE(showsText("Score: 100") && showsText("+12"));
    EXPECT_EQ(newBests, 0);
    runFor(0.65f);
    EXPECT_TRUE(showsText("Score: 112"));
    runFor(1.2f);
    EXPECT_FALSE(showsText("Score: 112"));
    EXPECT_EQ(newBests, 1);
    // The callback refers to the local counter, so the strip must leave the scene before the test
    // returns.
    strip->removeFromParent();
}

TEST_F(ResultMenuTest, ADueGiftIsPaidByAnyExitAndItsOwnLeadsToTheWheel)
{
    boot();
    for (const std::string_view exit : {"Button menue.png", "wheel button.png"}) {
        const int tokens = UpgradeManager::instance->getTokens();
        // Needed in both rounds, because the exit of the first one has already paid the gift that
        // was due.
        advanceClock(7h);
        fallWithScore(0);
        skipToButtons();
        EXPECT_FALSE(showsText("Next free gift in"));
        tapFrame(exit);
        waitForReload();

        const bool byGift = exit == "wheel button.png";
        EXPECT_EQ(UpgradeManager::instance->getTokens(), tokens + 1);
        EXPECT_EQ(SpinWheel::instance->getIsActive(), byGift);
        EXPECT_EQ(MainMenu::instance->getIsActive(), !byGift);
        EXPECT_EQ(host.analytics.latest("Close Result Menu")["closeByGiftPress"], byGift ? "1" : "0");
    }
}

} // namespace
