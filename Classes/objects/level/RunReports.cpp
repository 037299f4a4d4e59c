/*
 * Takes a snapshot at either end of a run and sends it twice: as a detailed event through
 * reportEvent and as a bare progress mark through GameAnalytics. The start report reads the menus
 * and managers, the end report the level, its character and the shop. Nothing is stored between
 * the two calls, so each value must still stand in its owner when the report goes out.
 */
#include "objects/level/RunReports.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/SheepObject.h"
#include "social/GameAnalytics.h"
#include "social/SocialManager.h"
#include "upgrade/UpgradeManager.h"

// The menus and managers are dereferenced without a test, so they must all exist before a run is
// reported.
void RunReports::sendStart()
{
    const MainMenu& mainMenu = *MainMenu::instance;
    const NotificationMenu& notifications = *NotificationMenu::instance;
    const UpgradeManager& wallet = *UpgradeManager::instance;
    // The menu session goes out both as the event's own value and as a named parameter. Times lose
    // their fraction in the cast: 12.9 is sent as 12.
    reportEvent("Level Start", "Level", "Start new game", mainMenu.getMenuSession(),
                {{"timeSpentInMainMenu", static_cast<int>(mainMenu.getShownTime())},
                 {"timeSpentInAnyMenu", static_cast<int>(AppScene::instance->getMenuTime())},
                 {"demoModeEntriesAmount", mainMenu.getDemoModeEntries()},
                 {"mainMenuSession", mainMenu.getMenuSession()},
                 {"activeNotificationsAmount", notifications.getActiveMessageCount()},
                 {"notificationsInQueue", notifications.getQueueMessageCount()},
                 {"achievementNumberOnButton", AchievementMenu::instance->getWaitingForCollectAchievements()},
                 {"shopNumberOnButton", wallet.canBuySomething()},
                 {"potionsNumberOnButton", PotionsMenu::instance->getNewPotionsAmount()},
                 {"spinNumberOnButton", wallet.getTokens()},
                 {"scoreBonusFactor", SocialManager::instance->getTotalBonus()}});
    GameAnalytics::sendProgressEvent(GA_Progress::Start, "Level", "", "");
}

// Call it while the level still has its character and before the run's counters are cleared. The
// collectable counts are static members of LevelScene, so they do not come from the level passed
// in.
void RunReports::sendEnd(const LevelScene& level)
{
    const SheepObject& sheep = *level.sheep;
    const Shop& shop = *Shop::instance;
    const int score = level.getScore();
    // Both item skins are sent one higher than the shop's index, so index 0 is reported as 1.
    SocialEvent::Parameters parameters{{"amountOfTaps", level.tapCount},
                                       {"amountOfSwipes", level.swipeCount},
                                       {"randomSwipesAmount", level.randomSwipeCount},
                                       {"characterDamageFactor", sheep.getDamageFactor()},
                                       {"score", score},
                                       {"deathReason", sheep.deathText},
                                       {"hasSwipeArrowsOnScreen", level.hasSwipeArrowsOnScreen},
                                       {"characterId", sheep.getId()},
                                       {"hatItem", shop.getItemSkin(LineKind::Hat) + 1},
                                       {"handItem", shop.getItemSkin(LineKind::Hand) + 1},
                                       {"isCombo", shop.hasCombo(false)},
                                       {"isSuperCombo", shop.hasSuperCombo()},
                                       {"hasTapTutorial", level.hasTapTutorial},
                                       {"hasSwipeTutorial", level.hasSwipeTutorial},
                                       {"hasCoinTutorial", level.hasCoinTutorial},
                                       {"hasCollectedTutorialCoin", level.hasCollectedTutorialCoin}};
    // Each kind gets a parameter named by its number: collectablesAmount0, collectablesAmount1 and
    // so on. Reordering the kinds would change what these names mean in the reports.
    for (int kind = 0; kind < COLLECTABLE_TYPE_COUNT; ++kind)
        parameters.emplace("collectablesAmount" + std::to_string(kind), LevelScene::collectablesAmount.at(kind));

    // The parameters are moved away here and must not be read afterwards. The score was read once
    // above, so both reports carry the same number.
    reportEvent("Level Complete", "Level Complete", "Player ends game", score, std::move(parameters));
    GameAnalytics::sendProgressEvent(GA_Progress::Complete, "Level", "", "", score);
}
