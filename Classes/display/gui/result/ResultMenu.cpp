/*
 * Runs the result screen as a chain of stages stepped by update. The constructor builds the parts
 * and starts the score submission; once the revive wait is over, moveScreenshotIntoCorner sends
 * off the photo, whose departure calls showElements, which brings in the buttons and panels and
 * then starts the coins. The friends' board joins when the elements are shown and the submission
 * is done. Tweens change plain members such as m_panelX and m_dimmerAlpha, and update copies them
 * to the nodes. The exits go through checkIfCanExit, which settles the coins first.
 */
#include "display/gui/result/ResultMenu.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestBar.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/popups/CountryPositionMenu.h"
#include "display/gui/result/BestScoreBanner.h"
#include "display/gui/result/BonusScore.h"
#include "display/gui/result/CoinTransfer.h"
#include "display/gui/result/CollectedPanel.h"
#include "display/gui/result/GiftTimer.h"
#include "display/gui/result/PhotoSharing.h"
#include "display/gui/result/PraiseCorner.h"
#include "display/gui/result/ResultButtons.h"
#include "display/gui/result/ResultLeaderboard.h"
#include "display/gui/result/ResultPhoto.h"
#include "display/gui/result/ResultRules.h"
#include "display/gui/result/ReviveOffer.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "objects/character/SheepObject.h"
#include "social/SocialBot.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "tween/Animate.h"
#include "upgrade/PrizeManager.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr float DIMMING = 0.65f;

// From the back to the front; the buttons lie between the skip area and the photo.
constexpr int DIMMER_Z = -1000;
constexpr int SKIP_AREA_Z = -900;
constexpr int PHOTO_Z = 100'000;
constexpr int REVIVE_Z = 200'000;
constexpr int PANELS_Z = 100'000'000;
constexpr int BEST_SCORE_Z = 1'000'000'000;
constexpr int PRAISE_Z = 2'000'000'000;
constexpr int LEVEL_BAR_Z = std::numeric_limits<int>::max();

} // namespace

// The panels start half a screen left of the left edge, at -320 on a 640 wide screen, until
// showElements slides them in.
ResultMenu::ResultMenu() : m_giftTimer(make<GiftTimer>()), m_panelX(-GameUtils::screenWidth / 2)
{
    instance = this;
    addDimmer();
    // The banner comes before addCoins, which sets its ribbon's position.
    m_bestScore = addChild(make<BestScoreBanner>(), BEST_SCORE_Z);
    addPhoto();
    addCoins();
    m_reviveOffer = addChild(make<ReviveOffer>(LevelScene::instance->reviveCount, [this] { revive(); }), REVIVE_Z);
    m_buttons = std::make_unique<ResultButtons>(*this);

    m_submission.start();
    AppScene::instance->saveTutorial();
    AppScene::instance->saveGameplayTime();
    // A step of no length puts the nodes in their starting places, so that the first frame is not
    // drawn with defaults.
    update(0);
}

ResultMenu::~ResultMenu()
{
    // A newer menu may have taken over the pointer, and then it must stay.
    if (instance == this)
        instance = nullptr;
    if (SaveManager::instance->getInt("hasFreeGift") != 0)
        PrizeManager::instance->takeBonus();
    // Submits the score if the screen closes before the first friends list has come. The score is
    // read through a static function, so the cleared instance does not matter.
    m_submission.finish();
    m_giftTimer->removeFromParent();
}

void ResultMenu::addDimmer()
{
    m_dimmer = addChild(widgets::dimmer(255, DIMMER_Z));
    animate(this, 500, Ease::QuintInOut).to(m_dimmerAlpha, 1.f).after(100);
    addChild(widgets::touchBlocker([this] { stopReviveTimer(); }, SKIP_AREA_Z));
}

void ResultMenu::addPhoto()
{
    // The callbacks read m_sharing and m_bonusScore when tapped, not now, so both may be made
    // afterwards. The sharing needs the photo's picture and therefore has to follow it.
    m_photo = addChild(make<ResultPhoto>(
                           getFinalScore(false), [this] { m_sharing->shareOnFacebook(); },
                           [this] { PhotoSharing::shareOnTwitter(m_bonusScore->getDisplayedScore()); }),
                       PHOTO_Z);
    m_sharing = std::make_unique<PhotoSharing>(m_photo->getPicture());

    // This compares the score with the best one, so it must come before the submission, which saves a new best.
    m_bonusScore = make<BonusScore>(LevelScene::instance->getScore(), SocialManager::instance->getTotalBonus(),
                                    [this] { m_bestScore->arm(); });
    m_photo->addChild(m_bonusScore, 100'010);

    const float damage = SheepObject::instance ? SheepObject::instance->getDamageFactor() : 0.f;
    m_praise = addChild(make<PraiseCorner>(damage, m_photo->getPicture().getContentSize()), PRAISE_Z);
}

void ResultMenu::addCoins()
{
    // The part of the score above paidScore becomes coins: a final score of 120 with 50 paid
    // leaves 70. A final score below the paid one gives 0, not a negative amount.
    const int unpaidScore = std::max(0, getFinalScore(false) - LevelScene::instance->paidScore);
    m_collected = addChild(make<CollectedPanel>(unpaidScore), PANELS_Z);
    m_collected->setPositionY(0.34f * GameUtils::screenHeight);
    m_collected->setVisible(LevelScene::instance->hasCollectedAnyCollectable());
    // The ribbon stands above the panel by 280 times the root of its vertical scale: 280 at scale
    // 1, but 252 at 0.81, so it closes in more slowly than the panel shrinks.
    m_bestScore->setRibbonPosition(
        {GameUtils::screenWidth / 2, m_collected->getPositionY() + std::sqrt(m_collected->getScaleY()) * 280});

    m_levelBar = addChild(widgets::place(ChestBar::create(true),
                                         {.scale = 0.8f, .position = widgets::onScreen(0, 0.205f), .z = LEVEL_BAR_Z}));
    m_levelBar->setVisible(false);
    m_coins = std::make_unique<CoinTransfer>(*this, *m_collected, *m_levelBar, unpaidScore);
}

void ResultMenu::update(float dt)
{
    showPendingCountryPosition();
    // Fully faded in, this comes to 0.65 * 255, about 166 of 255.
    m_dimmer->setOpacity(m_dimmerAlpha * DIMMING * 255);

    m_reviveOffer->update(dt);
    // The banner is first stepped in the frame after the photo's start, since m_inCorner is set in
    // the other branch.
    if (m_inCorner)
        m_bestScore->update(dt);
    else if (m_reviveOffer->isWaitOver())
        moveScreenshotIntoCorner();

    m_photo->update(dt);
    m_bonusScore->update(dt);
    m_praise->update(dt);
    m_sharing->update();

    m_buttons->update(dt);
    // Follows the buttons' update, so the timer sees this frame's gift button.
    m_giftTimer->refresh(isGiftButtonVisible());
    updateLeaderboard(dt);

    m_collected->setPositionX(m_panelX);
    m_levelBar->setPositionX(m_panelX - 25);
    m_levelBar->update(dt);
    m_coins->update(dt);
}

void ResultMenu::moveScreenshotIntoCorner()
{
    // Set at once, because update tests it each frame and would otherwise start the move again.
    m_inCorner = true;
    m_photo->moveIntoCorner([this] { showElements(); }, [this] { m_praise->stampWord(); });
    m_praise->showSplash();
}

void ResultMenu::showElements()
{
    m_elementsShown = true;
    m_reviveOffer->leave();
    m_buttons->rise([this] { m_prizeNotificationEnabled = true; });
    m_giftTimer->rise();
    m_levelBar->setVisible(true);
    // The slide takes 700 ms after a wait of 950 ms, and the coins set off when it ends, so they
    // start from panels that stand still.
    animate(this, 700, Ease::ElasticOut).to(m_panelX, GameUtils::screenWidth / 2).after(950).then([this] {
        // A chest that a hasty exit has opened sends off the next flight itself when it closes.
        if (ChestMenu::instance->getIsNotActive())
            m_coins->spawnCoins(0);
    });
}

void ResultMenu::updateLeaderboard(float dt)
{
    if (m_leaderboard) {
        // The board is made once and only stepped from then on. A frame with no time passed makes
        // none, and neither does one while another board is still registered as the instance.
        m_leaderboard->update(dt);
    } else if (dt > 0 && m_elementsShown && m_submission.isDone() && !ResultLeaderboard::instance) {
        m_leaderboard =
            addChild(ResultLeaderboard::create(m_submission.friendsBefore(), m_submission.friendsAfter()), PANELS_Z);
    }
}

void ResultMenu::showPendingCountryPosition()
{
    if (m_submission.countryPopupPending && m_inCorner && m_coins->isFinished() &&
        ChestMenu::instance->getIsNotActive()) {
        // Cleared before the popup is shown, so that the next frame does not show it again.
        m_submission.countryPopupPending = false;
        MenuManager::instance->show(MenuManager::instance->countryPositionMenu);
    }
}

Node* ResultMenu::getGiftTimer() const
{
    return m_giftTimer.get();
}

bool ResultMenu::isGiftButtonVisible() const
{
    // The buttons are built from a reference to this menu, so m_buttons is still null while their
    // constructor runs; the answer is then no.
    return m_buttons && m_buttons->isGiftVisible();
}

int ResultMenu::getBonusedScore()
{
    // Without a level the score counts as 0, and so does the bonused one.
    const int score = LevelScene::instance ? LevelScene::instance->getScore() : 0;
    return ResultRules::bonusedScore(score, SocialManager::instance->getTotalBonus());
}

// Picks up a revive that an active chest made revive() put aside. In that case no coins are
// prepared, since the run goes on instead.
void ResultMenu::prepareToSpawnCoins(float delay)
{
    // The chest is still closing, so the revive that waited for it is left to the next frame.
    if (m_reviveOffer->hasHeldReward())
        animate(this, 1).inRealTime().then([this] { revive(); });
    else
        m_coins->prepareToSpawnCoins(delay);
}

void ResultMenu::addPendingCoins(int amount)
{
    m_coins->addWonCoins(amount);
}

void ResultMenu::addCoinToBar(int amount)
{
    m_coins->onCoinLanded(amount);
}

void ResultMenu::tryOpenChest()
{
    m_coins->tryOpenChest();
}

int ResultMenu::getTextOnCoinsLabel() const
{
    return m_collected->getCoins();
}

void ResultMenu::revive()
{
    // A video can end after the wait has. Reviving would close an open chest with its cards unturned.
    if (ChestMenu::instance->getIsActive()) {
        m_reviveOffer->holdReward();
        return;
    }
    // A refused payment leaves the screen as it was.
    if (!m_reviveOffer->pay())
        return;
    engine::log("call revive!");
    // Has to stay the last step: the revive destroys this menu, so no member may be touched after
    // it.
    LevelScene::instance->revive();
}

void ResultMenu::stopReviveTimer()
{
    m_reviveOffer->skip();
}

// The crop follows the character only if one exists; otherwise a centred request falls back to the
// anchor too. The height used is 20 above the anchor, or 0 without one, where the rules push the
// crop up from the bottom edge.
Rect ResultMenu::getScreenshotRect(bool centred, const Node* anchor, Vec2& offset)
{
    const Size screen{GameUtils::screenWidth, GameUtils::screenHeight};
    const PhotoCrop crop = centred && SheepObject::instance
                               ? ResultRules::cropAround(screen, SheepObject::instance->screenshotPos)
                               : ResultRules::cropAtHeight(screen, anchor ? anchor->getPositionY() + 20 : 0.f);
    offset = crop.offset;
    return crop.rect;
}

void ResultMenu::shareScreenshot(bool toTwitter)
{
    m_sharing->start(toTwitter);
}

// Landing the coins can fill the bar and open a chest, so the chest is asked afterwards. A refused
// exit is not remembered; the player has to press again once the chest has closed.
bool ResultMenu::checkIfCanExit()
{
    m_coins->finishAtOnce();
    return ChestMenu::instance->getIsNotActive();
}

void ResultMenu::restartCallback(bool startNewRun)
{
    if (!checkIfCanExit())
        return;
    // Sent before the restart, while the buttons and the board that it reads still stand.
    sendResultEvent(false);
    UpgradeManager::instance->startRunAfterReload = startNewRun;
    LevelScene::instance->restartCallback();
    if (startNewRun)
        SoundManager::getInstance()->playButtonPress();
}

void ResultMenu::prizeRestartCallback()
{
    if (!checkIfCanExit())
        return;
    sendResultEvent(true);
    // The wheel opens after the reload just when the gift button was showing; otherwise this is a
    // plain restart.
    if (isGiftButtonVisible())
        UpgradeManager::instance->openWheelAfterReload = true;
    LevelScene::instance->restartCallback();
    SoundManager::getInstance()->playButtonPress();
}

void ResultMenu::loadMainMenuAfterButtonPress()
{
    // Unlike the two restarts, this exit sends no result event.
    if (checkIfCanExit())
        AppScene::instance->loadMainMenuFromResult();
}

void ResultMenu::sendResultEvent(bool closedByGift) const
{
    const std::vector<SocialBot*> bots = SocialManager::instance->getActiveBots();
    SocialEvent::Parameters parameters{
        {"hasGiftOnScreen", isGiftButtonVisible()}, {"closeByGiftPress", closedByGift}, {"botsAmount", bots.size()}};
    // The position is left out when the screen closes before the board was made. Bots are numbered
    // from 0, so two of them give bot0Score and bot1Score.
    if (m_leaderboard)
        parameters.emplace("playerPosition", m_leaderboard->getPlayerPosition());
    for (std::size_t i = 0; i < bots.size(); ++i)
        parameters.emplace("bot" + std::to_string(i) + "Score", bots[i]->getBestScore());
    reportEvent("Close Result Menu", "Level Complete", "Close", static_cast<int>(bots.size()), std::move(parameters));
}
