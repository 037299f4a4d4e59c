/*
 * Moves coins from the collected panel to the level bar and keeps account of them. spawnCoins()
 * shifts an amount from m_coinsLeft to m_flying, and onCoinLanded() shifts it on to m_landed; the
 * first two together are what is saved as in flight. When the bar is full, tryOpenChest() empties
 * it by one chest's price, and a later flight carries on with the rest. The destructor settles
 * what has not landed.
 */
#include "display/gui/result/CoinTransfer.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/chest/ChestBar.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/result/CollectedPanel.h"
#include "display/gui/result/ResultRules.h"
#include "engine/core/Log.h"
#include "objects/collectables/MovingCoin.h"
#include "social/GameAnalytics.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int TOPMOST = std::numeric_limits<int>::max();

bool hasChestLeft()
{
    return UpgradeManager::instance->getTargetExp() > 0;
}

} // namespace

CoinTransfer::CoinTransfer(engine::Node& screen, CollectedPanel& source, ChestBar& bar, int unpaidScore)
    : m_screen(screen),
      m_source(source),
      m_bar(bar),
      m_coinsLeft(unpaidScore),
      m_revivesBefore(LevelScene::instance->reviveCount)
{
    UpgradeManager& wallet = *UpgradeManager::instance;
    // With 130 in the wallet and a target of 100, 30 are taken out to fly again. After the last
    // chest there is no target to exceed, so nothing is taken.
    const int excess = wallet.getExp() - wallet.getTargetExp();
    if (excess > 0 && hasChestLeft()) {
        wallet.addExp(-excess, false);
        addWonCoins(excess);
    }
    // Needed even without an excess, because the unpaid score itself is in flight from now on. The
    // flush follows both changes, so the save holds them together.
    saveInFlight();
    SaveManager::instance->flush();
    m_bar.updateCoinText();
}

CoinTransfer::~CoinTransfer()
{
    UpgradeManager& wallet = *UpgradeManager::instance;
    const bool revived = LevelScene::instance && LevelScene::instance->reviveCount > m_revivesBefore;
    if (revived) {
        // The coins that were the player's already count as having landed first; the rest of the score waits for
        // the run's end.
        const int scorePaid = m_landed - m_held;
        if (scorePaid < 0)
            wallet.addExp(-scorePaid, false);
        else
            LevelScene::instance->paidScore += scorePaid;
    } else {
        // The game closes under the screen: nothing that was on its way is lost.
        wallet.addExp(m_coinsLeft + m_flying, false);
    }
    // Cleared before the flush, or the saved game would hold the same coins in the wallet and in
    // flight.
    wallet.setExpInFlight(0);
    SaveManager::instance->flush();
}

void CoinTransfer::saveInFlight() const
{
    UpgradeManager::instance->setExpInFlight(m_coinsLeft + m_flying);
}

void CoinTransfer::update(float dt)
{
    std::erase_if(m_moving, [](const auto& coin) { return coin->isDone(); });
    for (const auto& coin : m_moving)
        coin->update(dt);
    // Runs after the loop because spawnCoins() adds to m_moving, which would invalidate the
    // iteration. The delay is cleared first, so each request is served once.
    if (const std::optional<float> delay = std::exchange(m_pendingDelay, std::nullopt))
        spawnCoins(*delay);
}

int CoinTransfer::roomInBar() const
{
    if (!hasChestLeft())
        return std::numeric_limits<int>::max();
    // Coins in the air already have their place: a target of 100 with 40 in the bar and 35 flying
    // leaves room for 25.
    return UpgradeManager::instance->getTargetExp() - m_bar.getCoins() - m_flying;
}

void CoinTransfer::spawnCoins(float delay)
{
    const bool resuming = delay > 0;
    if (resuming && m_coinsLeft > 0) {
        m_bar.addCoin(0);
        m_source.setCoins(m_coinsLeft);
    }

    const int amount = std::min(m_coinsLeft, roomInBar());
    const std::vector<FlyingCoinPlan> flight = ResultRules::planFlight(amount);
    for (const FlyingCoinPlan& plan : flight) {
        auto coin =
            std::make_unique<MovingCoin>(MovingCoin::RESULT_TAG, m_source.getCoinIcon(), m_bar.getCoinTarget(), 0.f,
                                         0.f, plan.value, plan.delay + delay, &m_screen, &plan == &flight.back());
        // The label drops when a coin sets off, which may be later than the accounts below, as
        // coins have their own delays.
        coin->onStart = [this](int value) { m_source.removeCoins(value); };
        coin->getSprite()->setZOrder(TOPMOST);
        m_moving.push_back(std::move(coin));
        // Moves between the two counts leave their sum as it was, so the saved amount needs no
        // update here.
        m_coinsLeft -= plan.value;
        m_flying += plan.value;
        GameAnalytics::sendResourceEvent(GA_Flow::Source, GA_Currency::Exp, plan.value, GA_ItemType::Gameplay,
                                         "CollectableOrSwipe");
    }

    // Coins remain but none could fly. A resumed flight tries the chest just in this case, a first
    // one in any case.
    const bool barWasFull = flight.empty() && m_coinsLeft > 0;
    if (barWasFull || !resuming)
        tryOpenChest();
}

void CoinTransfer::addWonCoins(int amount)
{
    m_coinsLeft += amount;
    m_held += amount;
    saveInFlight();
}

void CoinTransfer::onCoinLanded(int amount)
{
    m_flying -= amount;
    m_landed += amount;
    m_bar.addCoin(amount);
    // The wallet takes the coin next, in the same frame, so no flush comes in between.
    saveInFlight();
}

void CoinTransfer::tryOpenChest()
{
    ChestMenu* chest = ChestMenu::instance;
    // Read before addLevel(), so that the bar gives up the price of the chest being opened: 120
    // coins at a target of 100 leave 20.
    const int target = UpgradeManager::instance->getTargetExp();
    const bool full = hasChestLeft() && m_bar.getCoins() >= target;
    engine::log("try open chest %d %d %d %d", full, m_bar.getCoins(), target, chest->getIsActive());
    if (!full || chest->getIsActive())
        return;

    // Until the chest has paid all its cards, a crash finds it unopened and its coins in the wallet.
    UpgradeManager::instance->holdSettlement();
    UpgradeManager::instance->addLevel();
    m_bar.addCoin(-target);
    MenuManager::instance->show(chest);
    chest->updateWinCoins();
}

void CoinTransfer::finishAtOnce()
{
    endCoinMovement();
    // If a chest is open, the rest waits for it. Otherwise one more flight suffices, for it either
    // takes all that is left or fills the bar.
    if (m_coinsLeft > 0 && ChestMenu::instance->getIsNotActive()) {
        spawnCoins(0);
        endCoinMovement();
    }
}

bool CoinTransfer::hasMovingCoin() const
{
    return std::ranges::any_of(m_moving, [](const auto& coin) { return !coin->isDone(); });
}

void CoinTransfer::endCoinMovement()
{
    if (!hasMovingCoin())
        return;
    // Coins that land without having set off never take themselves off the label.
    m_source.setCoins(m_coinsLeft);
    for (const auto& coin : m_moving) {
        // The label already shows the final count, so a late start must not subtract from it
        // again.
        coin->onStart = nullptr;
        coin->fastEndMovement();
    }
}
