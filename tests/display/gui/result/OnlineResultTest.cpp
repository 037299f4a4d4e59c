#include "display/gui/MenuManager.h"
#include "display/gui/popups/AwardMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "social/SocialManager.h"
#include "support/OnlineFixture.h"
#include "upgrade/UpgradeManager.h"

namespace {

using OnlineResultTest = OnlineFixture;

TEST_F(OnlineResultTest, AFriendsBonusHangsInTheMenuAndIsPaidWithTheScore)
{
    windowSize = {640, 960};
    presetExperiencedPlayer(15);
    presetSaved("canShowCountryPosition", 0);
    service.addFriend("2", {.name = "Ada", .best = 300});
    boot();

    // The reminder closes itself once the login is through.
    const MenuManager& menus = *MenuManager::instance;
    ASSERT_TRUE(menus.facebookLoginMenu->getIsActive());
    logIn();
    runOnline(1);
    EXPECT_TRUE(menus.facebookLoginMenu->getIsNotActive());
    MenuManager::instance->hide(menus.awardMenu);

    service.edit([](ServiceModel& model) {
        model.bonuses.push_back(
            {.receiver = StandInService::PLAYER_ID, .sender = "2", .realSender = "2", .percent = 25, .seen = true});
    });
    runOnline(0.5f);
    revisitMainMenu();
    runOnline(2);
    EXPECT_TRUE(showsText("+25%"));
    screenshot("main menu bonus");

    playRun(32);
    runOnline(1.3f);
    EXPECT_TRUE(showsText("Score: 32") && showsText("+8"));
    screenshot("result bonus");
    runOnline(10);
    screenshot("result friends");
    EXPECT_EQ(UpgradeManager::instance->getExp(), 40);
}

TEST_F(OnlineResultTest, TheScoreOfARevivedRunIsNotToldToTheServiceNorPaidTwice)
{
    constexpr int MONEY = 40;
    constexpr int SCORE = 150;
    presetExperiencedPlayer();
    presetSaved("money", MONEY);
    presetSaved("crystall", 500);
    // The video has been watched lately, so the revive costs crystals, which tells the service the balances.
    presetSaved("timeOfLastPaidRevive", static_cast<int>(START_TIME));
    boot();
    logIn();
    runOnline(1);

    playRun(SCORE);
    runOnline(0.8f);
    tapText("Revive");
    ASSERT_EQ(ResultMenu::instance, nullptr);
    runOnline(0.5f);
    EXPECT_EQ(playerOnService().crystals, UpgradeManager::instance->getCrystalls());
    EXPECT_EQ(playerOnService().coins, MONEY);

    // Were the score on the service, the next start would take it from there, and the run's end would pay it again.
    restart();
    runOnline(1);
    EXPECT_EQ(UpgradeManager::instance->getExp(), MONEY);
}

} // namespace
