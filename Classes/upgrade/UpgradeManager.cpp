/*
 * Keeps three currency balances and a level in memory and copies them to SaveManager as they
 * change. Changes pass through Balance::set(), which stores the new total; the callers above it
 * decide whether to flush and to submit the player's info. Between holdSettlement() and settle()
 * flushes are held back, so that several changes are written together. Questions about characters
 * are answered from the shop's slots, and until the shop exists no character counts as owned.
 * SaveManager and GameConfig must exist before the constructor runs.
 */
#include "upgrade/UpgradeManager.h"

#include "LevelScene.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <limits>

using engine::check;

namespace {

constexpr const char* LEVEL_KEY = "levelSaveKey";

const GameConfig& config()
{
    return *GameConfig::getInstance();
}

SaveManager& saves()
{
    return *SaveManager::instance;
}

/// The web service may have raised a balance to the very top.
int clamped(long long amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(amount, Limits::min(), Limits::max()));
}

/// None while the shop is not built yet.
std::vector<SheepLineSlot*> characterSlots()
{
    const SheepLine* line = Shop::instance ? Shop::instance->getSheepLine() : nullptr;
    return line ? line->getAllSheep() : std::vector<SheepLineSlot*>{};
}

} // namespace

void UpgradeManager::Balance::load(int configured)
{
    // The default of -1 marks a balance with no usable saved value; a negative one is treated the
    // same way. Only then is initialAmount set, which lets a later configuration still replace the
    // amount.
    amount = saves().getInt(key, -1);
    if (amount < 0) {
        amount = configured;
        initialAmount = configured;
    }
}

void UpgradeManager::Balance::followInitialAmount(int configured)
{
    // An empty initialAmount never equals a number, so a balance that came from the save is left
    // alone. A start of 100 that is still 100 follows a new setting of 150, but after 10 are
    // spent, 90 stays 90.
    if (initialAmount == amount) {
        amount = configured;
        initialAmount = configured;
    }
}

int UpgradeManager::Balance::saved() const
{
    // Widened before adding, so that two large ints are clamped instead of overflowing.
    return clamped(static_cast<long long>(amount) + away);
}

void UpgradeManager::Balance::set(int newAmount)
{
    amount = newAmount;
    // The save gets the amount plus what is away, while the field holds the wallet alone: 80 in
    // the wallet and 20 away are stored as 100.
    saves().saveInt(key, saved());
}

void UpgradeManager::Balance::add(long long change)
{
    set(clamped(amount + change));
}

UpgradeManager::UpgradeManager()
{
    check(instance == nullptr);
    instance = this;
    // The level is used as an index into levelExp, so a negative one must not get through.
    m_level = std::max(saves().getInt(LEVEL_KEY), 0);
    // Depends on running before this launch is counted: once addGameLaunch() has raised the
    // counter, a first start looks like a later one.
    m_firstLaunch = saves().getInt("game_launches") == 0;
    setInitialData();
}

UpgradeManager::~UpgradeManager()
{
    instance = nullptr;
}

void UpgradeManager::setInitialData()
{
    m_coins.load(config().shop().initialMoney);
    m_crystals.load(config().shop().initialCrystalls);
    m_tokens.load(config().spin().initialTokenAmount);
}

void UpgradeManager::onConfigChanged()
{
    m_coins.followInitialAmount(config().shop().initialMoney);
    m_crystals.followInitialAmount(config().shop().initialCrystalls);
    m_tokens.followInitialAmount(config().spin().initialTokenAmount);
}

void UpgradeManager::update(float /*dt*/)
{
    // Nothing in the wallets depends on time.
}

int UpgradeManager::getTokenPrice() const
{
    return config().spin().tokenPrice;
}

void UpgradeManager::addExp(int amount, bool notify)
{
    changeExp(amount, notify);
}

void UpgradeManager::removeExp(int amount)
{
    // Widened before the minus sign, because negating the smallest int would overflow.
    changeExp(-static_cast<long long>(amount), true);
}

void UpgradeManager::changeExp(long long change, bool notify)
{
    m_coins.add(change);
    // The change has already been made and saved when this is checked, so the caller has to
    // compare price and balance beforehand.
    check(m_coins.amount >= 0);
    if (!notify)
        return;

    saves().flush();
    if (MainMenu::instance)
        MainMenu::instance->updateCoinText();
    SocialManager::instance->submitPlayerInfo();
}

void UpgradeManager::addCrystalls(int amount)
{
    changeCrystalls(amount);
}

void UpgradeManager::removeCrystalls(int amount)
{
    changeCrystalls(-static_cast<long long>(amount));
}

void UpgradeManager::changeCrystalls(long long change)
{
    m_crystals.add(change);
    check(m_crystals.amount >= 0);
    saves().flush();
    SocialManager::instance->submitPlayerInfo();
}

void UpgradeManager::addTokens(int amount)
{
    m_tokens.add(amount);
    SocialManager::instance->submitPlayerInfo();
    saves().flush();
}

void UpgradeManager::takeToken()
{
    // A token is used before coins are touched; the purchase event below is sent only when coins
    // pay.
    if (getTokens() > 0) {
        addTokens(-1);
        return;
    }

    const int price = getTokenPrice();
    check(getExp() >= price);
    removeExp(price);
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Exp, price, GA_ItemType::Token, "BuyToken");
}

// With 80 coins in the wallet, 20 in flight and a record of 150, the owned total becomes 150 and
// the wallet 130. With a record of 90 the wallet stays at 80.
void UpgradeManager::raiseBalances(int coins, int crystals, int tokens)
{
    // The record holds what the player owned, coins in flight included: they are not to be paid twice.
    m_coins.set(clamped(static_cast<long long>(std::max(getOwnedExp(), coins)) - m_coins.away));
    m_crystals.set(std::max(m_crystals.amount, crystals));
    m_tokens.set(std::max(m_tokens.amount, tokens));
}

void UpgradeManager::setExpInFlight(int coins)
{
    m_coins.away = coins;
    // Setting the unchanged amount again is what saves the new total; the wallet itself does not
    // move here.
    m_coins.set(m_coins.amount);
}

void UpgradeManager::holdSettlement()
{
    saves().holdFlushes();
}

void UpgradeManager::settle()
{
    // Without a hold there is nothing to release, so an extra call sends nothing.
    if (!saves().holdsFlushes())
        return;
    saves().releaseFlushes();
    // The web service heard nothing while the changes were held.
    SocialManager::instance->submitPlayerInfo();
}

bool UpgradeManager::hasNextLevel() const
{
    // Guards the index m_level + 1 into levelExp: with five entries, levels 0 to 3 have a next one
    // and level 4 does not. The signed size matters for an empty list, where it gives -1 instead
    // of wrapping round to a huge number.
    return m_level < std::ssize(config().cardsChests().levelExp) - 1;
}

int UpgradeManager::getTargetExp() const
{
    return hasNextLevel() ? config().cardsChests().levelExp[m_level + 1] : 0;
}

float UpgradeManager::getLevelProgress() const
{
    if (!hasNextLevel())
        return 1.f;
    // With 30 coins and a target of 120 this is 0.25; coins beyond the target still give 1.
    return std::clamp(static_cast<float>(getExp()) / static_cast<float>(getTargetExp()), 0.f, 1.f);
}

void UpgradeManager::addLevel()
{
    if (!hasNextLevel())
        return;

    // The price must be read before m_level goes up, as getTargetExp() depends on it and would
    // then give the cost of the following level.
    const int price = getTargetExp();
    check(getExp() >= price);
    // The level goes in first, so that the flush which takes the coins also holds what they bought.
    saves().saveInt(LEVEL_KEY, ++m_level);
    removeExp(price);
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Exp, price, GA_ItemType::ChestCard, "LevelUp");
}

bool UpgradeManager::isOnCharacterUnlockLevel(int level)
{
    // Characters already owned are handed to clearHeroAwardLevel() before the lookup, so the
    // search below has to come after this loop.
    for (const SheepLineSlot* slot : characterSlots()) {
        if (!slot->isLocked())
            GameConfig::getInstance()->clearHeroAwardLevel(slot->getSheepId());
    }
    return GameUtils::indexOf(config().cardsChests().heroAwardLevels, level < 0 ? m_level : level) >= 0;
}

bool UpgradeManager::sheepIsLocked(SheepId id) const
{
    const std::vector<SheepLineSlot*> slots = characterSlots();
    // Slots are indexed by character id, so the range is tested before the access. While the shop
    // is not built the list is empty, and every id counts as locked.
    return id < 0 || id >= std::ssize(slots) || slots[id]->isLocked();
}

int UpgradeManager::getCharacterUnlockCount() const
{
    return static_cast<int>(std::ranges::count(characterSlots(), false, &SheepLineSlot::isLocked));
}

int UpgradeManager::canBuySomething() const
{
    if (!Shop::instance)
        return 0;

    // A price exactly equal to the player's coins counts as affordable.
    auto count = std::ranges::count_if(characterSlots(), [this](const SheepLineSlot* slot) {
        return slot->isLocked() && slot->getPrice() <= getExp();
    });
    for (const ItemLine* line : Shop::instance->getItemLines())
        count += std::ranges::count_if(line->getSlots(), &BaseLineSlot::isNew);
    return static_cast<int>(count);
}

bool UpgradeManager::allPrevBought(SheepId id) const
{
    // Character 0 has none before it, so the loop does not run and the answer is true.
    for (SheepId earlier = 0; earlier < id; ++earlier) {
        if (sheepIsLocked(earlier))
            return false;
    }
    return true;
}

std::string UpgradeManager::getUnlockText(SheepId /*id*/) const
{
    return "Open previous characters to unlock this one!";
}

int UpgradeManager::getObstacleHitAmount() const
{
    return saves().getInt("obstacles");
}

int UpgradeManager::getLikeCount() const
{
    return saves().getInt("likes");
}

int UpgradeManager::getFallAmount() const
{
    return saves().getInt("dies");
}

int UpgradeManager::getOverallTapAmount() const
{
    // The saved total and the current run's taps are added, so the run's count must not go into
    // the save while its LevelScene still reports it, or it would count twice. The swipes and the
    // play time below work the same way.
    return saves().getInt("taps") + (LevelScene::instance ? LevelScene::instance->tapCount : 0);
}

int UpgradeManager::getOverallSwipesAmount() const
{
    return saves().getInt("swipes") + (LevelScene::instance ? LevelScene::instance->swipeCount : 0);
}

float UpgradeManager::getPlayTime() const
{
    return static_cast<float>(saves().getInt("time")) + (LevelScene::instance ? LevelScene::instance->realTime : 0.f);
}

int UpgradeManager::getLaunchAmount() const
{
    return saves().getInt("launches");
}
