/*
 * Runs the start screen by handing its work to scenery, buttons, title, counters and bonus banner,
 * and by keeping the few flags that tie them together. show() resets these parts and update()
 * drives them each frame. m_buttonsShown follows the idle countdown, while m_playStarted turns
 * true in breakStones() and stays so until the next show(). Once the scenery reports the end of
 * the drop, update() has the MenuManager hide the menu.
 */
#include "display/gui/mainmenu/MainMenu.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/mainmenu/BonusBanner.h"
#include "display/gui/mainmenu/CollectableMenuIndicator.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "display/gui/mainmenu/MenuButtons.h"
#include "display/gui/mainmenu/MenuCounters.h"
#include "display/gui/mainmenu/MenuScenery.h"
#include "display/gui/mainmenu/MenuTitle.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/popups/UnreadableSaveMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/tips/TipsManager.h"
#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "engine/text/Label.h"
#include "social/SocialManager.h"
#include "upgrade/PrizeManager.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr float IDLE_SECONDS = 11.f;
/// A player who has started this many runs is likely to watch a video, so one is fetched ahead.
constexpr int VIDEO_PREFETCH_LAUNCHES = 4;

} // namespace

MainMenu::MainMenu() : GameScene("MainMenu", 0, ZOrder::MAIN_ANIMATION)
{
    // Set first, because objects made for the menu reach it through this pointer.
    instance = this;
    m_scenery = std::make_unique<MenuScenery>(*this);
    m_buttons = std::make_unique<MenuButtons>(*this);
    m_title = std::make_unique<MenuTitle>(*this);
    m_counters = std::make_unique<MenuCounters>(*this);
    m_bonusBanner = addChild(make<BonusBanner>());

    const auto onBegan = [this](const Touch& touch, Event&) {
        onTap(touch.location);
        return true;
    };
    setTouchListener({.onBegan = onBegan, .swallows = true});
}

MainMenu::~MainMenu()
{
    // Only the end of the app takes the menu away, and without a report: that end is no fault.
    check(MenuManager::isLettingScreensGo());
    // Leaves the pointer alone if another menu has taken it over.
    if (instance == this)
        instance = nullptr;
}

void MainMenu::show()
{
    // Read once per visit, so decisions based on the number of runs stay the same until the next
    // show().
    m_launches = SaveManager::instance->getInt("launches");
    m_freeSpinShown = false;
    m_playStarted = false;
    GameScene::show();
    SocialManager::instance->updateBonuses();
    SocialManager::instance->receiveNotifications();
    PrizeManager::instance->save();

    destroyAllObjects();
    m_scenery->start();
    m_title->reset();
    m_counters->reset();
    m_bonusBanner->reset();
    // The very first menu offers nothing but the tap that starts a run.
    m_buttons->reset(m_launches > 0);
    showButtons(0);
    // A pass with no time brings the parts up to date before the first real frame. The zero also
    // keeps updateOffers() from opening anything in the middle of show().
    update(0);

    PotionsMenu::instance->onMenuShown();
    showCollectedSeasonItems();
    // A save that cannot be read matters more than a login.
    if (!MenuManager::instance->unreadableSaveMenu->showIfDue())
        remindOfLogin();
    reportVisit("Open Main Menu", "Open");
    // Needs a second run in this session too, so a veteran's first visit after starting the app
    // fetches nothing.
    if (m_launches >= VIDEO_PREFETCH_LAUNCHES && LevelScene::launchesDuringCurrentSession > 1)
        SocialManager::instance->fetchVideo();
}

void MainMenu::hide()
{
    GameScene::hide();
    m_scenery->stop();
    PrizeManager::instance->save();
    reportVisit("Hide Main Menu", "Close");
}

void MainMenu::showCollectedSeasonItems()
{
    const int count = LevelScene::collectablesAmount[collectableIndex(CollectableType::SeasonItem)];
    if (count <= 0)
        return;
    // Cleared at once, so that coming back to the menu neither shows nor saves the same items
    // again. The count was copied above.
    LevelScene::collectablesAmount.fill(0);
    // The items start one after another: three of them wait 0.605, 0.755 and 0.905 seconds.
    for (int i = 0; i < count; ++i)
        createObject<CollectableMenuIndicator>(0.605f + 0.15f * static_cast<float>(i));

    // Each season has its own total, chosen by the skin of the last run, not by the current one.
    const std::string key = "collectables" + std::to_string(seasonIndex(LevelScene::lastGameSkin)) + "SaveKey";
    SaveManager::instance->increment(key, count);
    SaveManager::instance->flush();
}

void MainMenu::remindOfLogin() const
{
    // The position in the configured list picks the flag to test. With a list of 2, 5 and 9, the
    // fifth launch finds position 1 and asks only if flag 1 is not set; a launch that is not
    // listed gives a negative position and no reminder.
    const int reminder = GameUtils::indexOf(GameConfig::getInstance()->social().showFacebookLoginReminder, m_launches);
    if (reminder < 0 || SocialManager::instance->isFacebookLoggedByAgent())
        return;
    if (!SaveManager::instance->getFacebookRequestsShown().at(reminder))
        MenuManager::instance->show(MenuManager::instance->facebookLoginMenu);
}

void MainMenu::reportVisit(const char* name, const char* action) const
{
    const SocialManager& social = *SocialManager::instance;
    reportSessionEvent(
        name, "Main Menu", action,
        {{"friendsAmount", social.getFriendsAmount()}, {"onlineFriends", social.getOnlineFriendsAmount()}});
}

void MainMenu::update(float dt)
{
    GameScene::update(dt);
    updateIdleButtons(dt);
    m_scenery->update(dt);
    // Checked right after the scenery has moved on, so the menu goes in the same frame in which
    // the drop ends.
    if (m_scenery->hasDropEnded())
        MenuManager::instance->hide(this);

    AchievementMenu::instance->updateAchievements(dt);
    m_title->update(dt, isPromptUnderPotions());
    m_buttons->update(dt);
    m_counters->update(dt, m_buttonsShown && !m_playStarted);
    // playCallback() has sent the banner off by then; a refresh could bring it down again during
    // the drop.
    if (!m_playStarted)
        m_bonusBanner->refresh(dt, m_buttonsShown);
    if (getIsActive() && m_buttonsShown && dt > 0.00001f)
        updateOffers();
    // Only the drawing stops behind the shop; the menu goes on updating.
    setVisible(Shop::instance->getIsNotActive());
}

/// On the design screen the prompt stays under the potions panel's dimmer, and some of its hints cover it; on another
/// shape the prompt yields to them.
bool MainMenu::isPromptUnderPotions() const
{
    return !GameUtils::isDesignShape() &&
           PotionsMenu::instance->panelCovers(m_title->getPrompt()->getWorldCascadeBoundingBox());
}

void MainMenu::updateIdleButtons(float dt)
{
    // Hint messages pause the countdown, while the friends, potions and login screens below
    // restart it in full.
    if (!NotificationMenu::instance->hasHintMessages())
        m_idleSecondsLeft -= dt;

    const MenuManager& menus = *MenuManager::instance;
    if (menus.friendsMenu->getIsActive() || menus.potionsMenu->getIsActive() || menus.facebookLoginMenu->getIsActive())
        m_idleSecondsLeft = IDLE_SECONDS;
    else if (m_idleSecondsLeft < 0 && m_buttonsShown && !isAskingForRating() && !isInSettings())
        hideButtons();
}

void MainMenu::updateOffers()
{
    // The button waits for the free video's timer and is never offered before the first run.
    if (m_launches > 0 && getSpinTimeLeft() == 0)
        showFreeSpinButton();

    // A restart passes through this menu unseen, and must not use up what is shown only once.
    const bool betweenRuns =
        !m_playStarted && AppScene::instance->hasRunStarted() && !UpgradeManager::instance->startRunAfterReload;
    if (!betweenRuns)
        return;

    RateQuestionMenu* question = MenuManager::instance->rateQuestionMenu;
    if (m_schedule.isRatingDue(m_launches)) {
        // The next date is set before the question opens, so the following frame does not find it
        // due again.
        m_schedule.setNextRatingRequestTime();
        MenuManager::instance->show(question);
    }
    // The tip gives way to the rating question and to other tips. Its request stays set meanwhile,
    // so it gets its turn in a later frame.
    if (AppScene::instance->needsViolenceTip() && !TipsManager::instance->hasActiveTipOnScene(this) &&
        question->getIsNotActive() && SaveManager::instance->isBloodyHurtsEnabled())
        showViolenceTip();
}

void MainMenu::showFreeSpinButton()
{
    // update() gets here every frame once the time is up; the flag lets the button slide in once
    // per visit.
    if (std::exchange(m_freeSpinShown, true))
        return;
    SaveManager::instance->saveInt("videoAllowedByTimer", 1);
    m_buttons->slideInVideo();
}

void MainMenu::showViolenceTip()
{
    AppScene::instance->clearViolenceTip();
    m_counters->showViolenceTip();
}

void MainMenu::changeColors()
{
    // The scenery is rebuilt even while the menu is hidden, but set going only if it is on screen;
    // otherwise the next show() starts it.
    m_scenery->rebuild();
    if (getIsActive()) {
        m_scenery->start();
        update(0);
    }
}

void MainMenu::releaseColors()
{
    // A visible menu still needs its pictures, so only a hidden one gives them up.
    if (getIsActive())
        return;
    m_scenery->release();
    // Birds and stones hold pictures of the season too; the next show() would drop them anyway.
    destroyAllObjects();
    updateObjects(0);
}

void MainMenu::onConfigChanged()
{
    m_schedule.loadWaits();
}

void MainMenu::showButtons(float delayMs)
{
    m_buttonsShown = true;
    m_idleSecondsLeft = IDLE_SECONDS;
    m_buttons->slideIn(delayMs);
    m_title->setPrompt("Tap to play");
}

void MainMenu::hideButtons()
{
    // Before the first run the buttons stay: the countdown starts over, and no demo mode entry is
    // counted.
    if (m_launches == 0) {
        m_idleSecondsLeft = IDLE_SECONDS;
        return;
    }
    m_buttonsShown = false;
    ++m_demoModeEntries;
    m_buttons->slideOut();
    m_title->setPrompt("Tap to continue");
}

void MainMenu::breakStones()
{
    // Taps may come again during the drop; the exchange makes sure that the ledge breaks and the
    // level loads only once per visit.
    if (std::exchange(m_playStarted, true))
        return;
    m_scenery->breakLedge();
    PotionsMenu::instance->prepareToHide();
    AppScene::instance->loadLevel();
    m_buttons->drop();
    m_title->hidePrompt();
    m_title->hideLogo();
}

void MainMenu::playCallback()
{
    // Does nothing if the ledge is already broken, but the screens below are still closed and the
    // banner still sent away.
    breakStones();
    MenuManager::instance->hide(MenuManager::instance->friendsMenu);
    if (NotificationMenu::instance->getIsActive())
        NotificationMenu::instance->hideMessages();
    m_bonusBanner->leave();
}

bool MainMenu::sheepCanJump() const
{
    // Without an active menu there is nothing to wait for. Otherwise the scenery decides, so the
    // answer can turn true before the menu has gone.
    return getIsNotActive() || m_scenery->isHandingOver();
}

MainMenuNewButton* MainMenu::getSideButton(NewButtonType type) const
{
    return m_buttons->getSideButton(type);
}

Node* MainMenu::getFriendsButton() const
{
    return m_buttons->getFriends();
}

Node* MainMenu::getAchievementsButton() const
{
    return m_buttons->getAchievements();
}

const Node* MainMenu::getPrompt() const
{
    return m_title->getPrompt();
}

bool MainMenu::hasSideButtonNews() const
{
    return m_buttons->hasSideButtonNews();
}

void MainMenu::blinkAchievementButton()
{
    m_buttons->blinkAchievements();
}

// The buttons stay "shown" behind the screens that the menu opens, so the hints also ask for the menu itself.
bool MainMenu::needShopTip() const
{
    return getIsActive() && m_buttonsShown && getSideButton(NewButtonType::Shop)->hasSomething();
}

bool MainMenu::needPotionsTip() const
{
    return getIsActive() && m_buttonsShown && getSideButton(NewButtonType::Potions)->hasSomething();
}

bool MainMenu::getButtonsActiveForTips() const
{
    // Stricter than the two conditions above: hints also need an earlier run, no level in
    // existence and a ledge that still holds.
    return getIsActive() && m_buttonsShown && m_launches > 0 && !LevelScene::instance && !m_playStarted;
}

void MainMenu::updateCoinText()
{
    if (getIsActive())
        m_counters->updateCoinText();
}

void MainMenu::hideLogo()
{
    m_title->hideLogo();
}

void MainMenu::showLogo()
{
    // breakStones() has hidden the logo for good on this visit, so a screen that closes late must
    // not bring it back over the drop.
    if (!m_playStarted)
        m_title->showLogo();
}

Node* MainMenu::getBirdParent() const
{
    return m_scenery->getBirdParent();
}
