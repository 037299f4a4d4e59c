/*
 * Runs a chest from its entrance until the screen closes. show() picks the type and draws the
 * kinds of cards, a press opens the chest, and dealCards() places a card wherever the chest has
 * thrown one. Each card then asks for its prize, the win screen presents it, and collecting the
 * last one starts the timer for leaving. A character chest has no cards and goes straight to the
 * win screen. Tweens change plain values such as m_alpha and m_chestY, which update() carries over
 * to the nodes.
 */
#include "display/gui/chest/ChestMenu.h"

#include "display/gui/Fading.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestCard.h"
#include "display/gui/chest/ChestNode.h"
#include "display/gui/chest/ChestPrizes.h"
#include "display/gui/chest/RewardDraw.h"
#include "display/gui/chest/WinScreen.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Log.h"
#include "objects/collectables/MovingCoin.h"
#include "tween/Animate.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {

constexpr float SCREEN_FADE_MS = 450;
constexpr float DIMMER_OPACITY = 204;

/// Counts a running timer down, and says whether it has just run out.
bool runsOut(float& timer, float dt)
{
    // A timer at zero or below is at rest, which makes each one fire once: 0.05 with a step of 0.1
    // becomes -0.05 and returns true, and the next call returns false.
    if (timer <= 0)
        return false;
    timer -= dt;
    return timer <= 0;
}

} // namespace

ChestMenu::ChestMenu() : GameScene("chestMenu", 3)
{
    instance = this;
    m_dimmer = addChild(widgets::dimmer(0));
    m_chest = addChild(make<ChestNode>(*this, [this] { onChestPress(); }));
    m_chest->setPositionX(GameUtils::screenWidth / 2);
    m_levelLabel = addChild(widgets::label("New level!", {.font = 3,
                                                          .outlined = true,
                                                          .color = {255, 207, 63},
                                                          .outline = {70, 3, 7},
                                                          .position = widgets::onScreen(0.5f, 1) - Vec2{0, 150}}));
    m_winScreen = addChild(make<WinScreen>(*this, [this] { collectItem(); }), INT_MAX);

    setTouchListener({.onBegan =
                          [this](const Touch&, Event&) {
                              // Until the cards are out a touch hurries the opening along, unless
                              // the notification warning is open. The touch is claimed in either
                              // case, so it does not reach the menus below.
                              if (!m_cardsOut && !MenuManager::instance->localNotificationWarning->getIsActive())
                                  m_chest->skipOpening();
                              return true;
                          },
                      .swallows = true});
}

ChestMenu::~ChestMenu()
{
    instance = nullptr;
}

ChestType ChestMenu::chooseChestType()
{
    // An active wheel has already decided the type, so levels and characters are not considered.
    if (SpinWheel::instance->getIsActive())
        return SpinWheel::instance->getWonChestType();
    UpgradeManager& wallet = *UpgradeManager::instance;
    // Asks about the level before the current one: with the wallet at level 5, level 4 decides. If
    // no character is left to unlock, the chest is a golden one.
    const bool characterDue =
        wallet.isOnCharacterUnlockLevel(wallet.getLevel() - 1) && Shop::instance->getMinLockedSheep();
    return characterDue ? ChestType::Character : ChestType::Golden;
}

void ChestMenu::setChestType(ChestType type)
{
    m_type = type;
    // Stays empty for a character chest, so no cards are dealt for it.
    m_cardKinds.clear();
    if (!isCharacterChest()) {
        const auto& odds = GameConfig::getInstance()->cardsChests().cardProbabilities;
        m_cardKinds = RewardDraw::drawCards(type, odds[static_cast<std::size_t>(type)]);
    }
    m_chest->reset(type, m_cardKinds);
}

void ChestMenu::show()
{
    // What the chest cost and what its cards pay are saved together when it leaves: a crash before finds it unopened.
    UpgradeManager::instance->holdSettlement();
    GameScene::show();
    // Cards of the last visit have to go before the update(0) below, which would otherwise find an
    // old m_currentCard and might offer it for collecting.
    removeCards();
    killWinScreen();
    m_itemAllowed = true;
    m_cardsOut = m_collecting = m_leaving = false;
    // Negative means at rest for runsOut().
    m_closeTimer = m_hideTimer = -1;
    setChestType(chooseChestType());

    m_chestY = -450;
    m_alpha = 0;
    m_levelLabelAlpha = 1;
    // A character chest is not raised and stays below the screen at -450.
    if (!isCharacterChest())
        animate(this, 850, Ease::ExpoOut)
            .to(m_chestY, 0.17f * GameUtils::screenHeight * GameUtils::screenFactor)
            .inRealTime();
    animate(this, SCREEN_FADE_MS, Ease::QuadInOut).to(m_alpha, 0.85f).inRealTime().then([this] { showLight(); });
    // Brings the starting values to the nodes, so the first picture does not show the state of the
    // last visit.
    update(0);
}

void ChestMenu::hide()
{
    // Comes first so that no pending callback, such as showLight() or killMenu(), runs on a hidden
    // screen.
    tweener().killTweensOf(this);
    killCoins();
    killWinScreen();
    updateObjects(0);
    GameScene::hide();
    // The counterpart of holdSettlement() in show(); without it the payments would stay held back.
    UpgradeManager::instance->settle();
    if (ResultMenu::instance && !SpinWheel::instance->getIsActive())
        ResultMenu::instance->prepareToSpawnCoins(0.5f);
}

void ChestMenu::showLight()
{
    if (isCharacterChest())
        playWinAnimation({ChestReward::Character});
    else
        m_chest->showLight();
}

void ChestMenu::update(float dt)
{
    GameScene::update(dt);
    m_dimmer->setOpacity(m_alpha * DIMMER_OPACITY);
    // After show() m_alpha rises to 0.85 and no further, so the division lets the label become
    // fully opaque. Without a result menu the label stays hidden.
    showWithAlpha(*m_levelLabel, ResultMenu::instance ? m_levelLabelAlpha * m_alpha / 0.85f : 0);
    m_chest->setPositionY(m_chestY);
    m_chest->update(dt);
    // Follows the chest's update, so a card thrown in this step is placed in the same step.
    dealCards();
    for (ChestCard* card : getCards())
        card->update(dt);

    // A character waits until the screen starts to leave, a card's prize until the card is marked
    // as collected. While coins are flying m_collecting withholds the offer.
    const bool prizeWaiting = isCharacterChest() ? !m_leaving : m_currentCard && !m_currentCard->isCollected();
    m_winScreen->setCollectOffered(prizeWaiting && !m_collecting);
    m_winScreen->update(dt);
    updateTimers(dt);
}

void ChestMenu::updateTimers(float dt)
{
    if (runsOut(m_closeTimer, dt))
        closeWinScreen();
    // Coins that are still flying get to land before the screen leaves.
    if (runsOut(m_hideTimer, dt)) {
        // Rearms the timer with about one step, so that the question is asked again shortly, until
        // m_collecting has been cleared.
        if (m_collecting)
            m_hideTimer = dt;
        else
            prepareToHide();
    }
}

void ChestMenu::onChestPress()
{
    // The order matters, as open() acts on the chest and must not be reached for a character
    // chest.
    if (isCharacterChest() || !m_chest->open())
        return;
    // Null marks a place whose card has not been thrown yet. The size is fixed here, so an index
    // means the same in m_cards, in m_cardKinds and in the chest.
    m_cards.assign(m_cardKinds.size(), nullptr);
    animate(this, 250).to(m_levelLabelAlpha, 0).inRealTime();
}

void ChestMenu::dealCards()
{
    if (m_cardsOut)
        return;
    for (int index = 0; index < std::ssize(m_cards); ++index) {
        // Runs in every update until the cards are out, so places that are already filled are
        // passed over.
        if (m_cards[index] || !m_chest->hasThrownCard(index))
            continue;
        m_cards[index] = m_chest->addChild(widgets::place(ChestCard::create(index, m_cardKinds[index]),
                                                          {.scale = 1.02f, .position = m_chest->getCardPlace(index)}));
    }
    if (!m_chest->hasFinishedOpening())
        return;
    m_cardsOut = true;
    m_chest->standOpen();
    // Relies on the chest having thrown every card by the time it reports the opening as finished,
    // since null places are not checked here.
    for (ChestCard* card : m_cards)
        revealCard(*card);
}

void ChestMenu::revealCard(ChestCard& card)
{
    card.appear();
    m_chest->hideStandIn(card.getIndex());
}

void ChestMenu::removeCards()
{
    for (ChestCard* card : getCards())
        card->removeFromParent();
    m_cards.clear();
    m_currentCard = nullptr;
}

std::vector<ChestCard*> ChestMenu::getCards() const
{
    std::vector<ChestCard*> cards = m_cards;
    // Works on a copy, because removing the empty places from m_cards would shift the indices.
    std::erase(cards, nullptr);
    return cards;
}

bool ChestMenu::hasOpeningCard() const
{
    return std::ranges::any_of(getCards(), &ChestCard::isTurning);
}

bool ChestMenu::canOpenCard() const
{
    // One card at a time: m_currentCard holds a single card, whose prize has to be dealt with
    // before another is drawn.
    return !m_winScreen->isVisible() && !hasOpeningCard();
}

ChestPrize ChestMenu::drawPrizeFor(ChestCard& card)
{
    m_currentCard = &card;
    revealCard(card);
    return ChestPrizes::draw(card.getKind(), m_itemAllowed);
}

void ChestMenu::playWinAnimation(const ChestPrize& prize)
{
    m_collecting = false;
    // Coins left over from the previous prize must not arrive while the new one is on show.
    killCoins();
    m_winScreen->present(prize);
}

void ChestMenu::collectItem()
{
    if (isCharacterChest()) {
        collectCharacter();
        return;
    }
    // The mark on the card turns a second press on the same prize into a no-op.
    if (!m_currentCard || m_currentCard->isCollected())
        return;
    const int index = m_currentCard->getIndex();
    log("enter collect card %d", index);
    // Set before closeWinScreen() can run, which would otherwise be allowed to stop at finishing
    // the unwrapping.
    m_collecting = true;
    m_currentCard->markCollected();
    log("collect card %d", index);

    const ChestPrize& prize = m_currentCard->getPrize();
    // Coins keep the win screen open while they fly. A prize of zero coins takes the other branch,
    // since no coin would ever arrive to end the collecting.
    if (isCoinReward(prize.reward) && prize.amount > 0)
        playCoinsAnimation(prize.amount);
    else
        closeWinScreen();
    // A place not dealt yet counts as uncollected, so the screen cannot leave early.
    if (std::ranges::all_of(m_cards, [](const ChestCard* card) { return card && card->isCollected(); }))
        setHideTimer();
    log("end collect %d", index);
}

void ChestMenu::collectCharacter()
{
    // A second press while leaving would find the next locked character and unlock that one too.
    if (m_leaving)
        return;
    if (SheepLineSlot* sheep = Shop::instance->getMinLockedSheep())
        sheep->unlock();
    Shop::instance->save(true);
    closeWinScreen();
    prepareToHide();
}

void ChestMenu::closeWinScreen()
{
    if (m_winScreen->isVisible()) {
        log("closeWinScreen %d", m_winScreen->getOpacity());
        // A close without a collect may be used up by finishing the unwrapping, and the screen
        // then stays. During a collect the unwrapping is finished as well, but the fade follows at
        // once.
        if (m_winScreen->finishUnwrapping() && !m_collecting)
            return;
        m_winScreen->fadeOut();
    }
    m_collecting = false;
}

void ChestMenu::closeWinScreenIn(float seconds)
{
    log("set close timer");
    m_closeTimer = seconds;
}

void ChestMenu::killWinScreen()
{
    m_winScreen->kill();
}

void ChestMenu::playCoinsAnimation(int coins)
{
    // A coin flies for each coin won, but a served prize of millions would stop the game under as many objects: past
    // MOST_FLYING_COINS each coin carries a share of the prize.
    constexpr int MOST_FLYING_COINS = 500;
    if (ResultMenu::instance)
        ResultMenu::instance->addPendingCoins(coins);
    const int flights = std::min(coins, MOST_FLYING_COINS);
    for (int i = 0; i < flights; ++i) {
        // The remainder goes to the first flights, so the sum is exact: 1203 coins make 500
        // flights, of which 203 carry 3 and 297 carry 2.
        const int value = coins / flights + (i < coins % flights ? 1 : 0);
        // The random part is scaled by the number of flights, by 0.7 for 100 and 3.5 for 500, so a
        // large prize streams out over a longer time.
        const float delay = GameUtils::random() * static_cast<float>(flights) * 0.007f + 0.1f;
        createObject<MovingCoin>(MovingCoin::CHEST_TAG, m_winScreen->getCoinSource(), m_winScreen->getCoinTarget(), 0.f,
                                 0.f, value, delay, m_winScreen, i == flights - 1);
    }
}

void ChestMenu::killCoins()
{
    destroyObjectsByType(GameObjectType::MovingCoin);
}

void ChestMenu::addLastCoins(int coins)
{
    m_winScreen->setCoins(m_winScreen->getCoins() + coins);
}

void ChestMenu::updateWinCoins()
{
    // With a result menu the win screen continues from the number shown there, otherwise from the
    // wallet.
    m_winScreen->setCoins(ResultMenu::instance ? ResultMenu::instance->getTextOnCoinsLabel()
                                               : UpgradeManager::instance->getExp());
}

void ChestMenu::setHideTimer()
{
    m_hideTimer = 1;
}

void ChestMenu::prepareToHide()
{
    m_leaving = true;
    // Tweens from show() may still be moving the chest and the alpha, and would work against the
    // ones started here.
    tweener().killTweensOf(this);
    // killMenu() hangs on the longer of the two tweens, 750 against 450 milliseconds, so the fade
    // is over before the menu is hidden.
    animate(this, 750, Ease::ExpoOut).to(m_chestY, -400).inRealTime().then([this] { killMenu(); });
    animate(this, SCREEN_FADE_MS).to(m_alpha, 0).inRealTime();
    for (ChestCard* card : getCards())
        card->prepareToHide();
}

void ChestMenu::killMenu()
{
    MenuManager::instance->hide(this);
    if (SpinWheel::instance->getIsActive())
        SpinWheel::instance->setRandomPrizes(false);
}
