/*
 * Turns a card into a prize and a prize into a gain for the player. draw() gathers saved counts,
 * shop stock and wheel state, lets RewardDraw choose, then fills in amount, season or item and
 * raises the counts that the next draw will read. pay() is a separate step that sends the prize to
 * the wallet, potions, shop or save by its reward.
 */
#include "display/gui/chest/ChestPrizes.h"

#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/chest/RewardDraw.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/SpinWheel.h"
#include "social/GameAnalytics.h"
#include "upgrade/AchievementKinds.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

namespace ChestPrizes {
namespace {

// draw() raises the counts under these keys and currentSituation() reads them back. Golden counts
// of 0 and 1 and a silver count of 0 select fixed first prizes, so a changed key would upset that
// order for existing saves.
constexpr const char* GOLDEN_CARDS_KEY = "goldenSpawnCardSaveKey";
constexpr const char* SILVER_CARDS_KEY = "silverSpawnCardSaveKey";
constexpr const char* HATS_KEY = "hatRewardsSpawned";
constexpr const char* HANDS_KEY = "handRewardsSpawned";

const CardsChestsConfig& config()
{
    return GameConfig::getInstance()->cardsChests();
}

RewardDraw::Situation currentSituation(bool itemAllowed)
{
    const SaveManager& saves = *SaveManager::instance;
    const bool onWheel = SpinWheel::instance->getIsActive();
    // Coins that exactly fill the bar are still allowed: with 50 missing, a prize of 50 passes and
    // one of 51 is blocked. Off the wheel neither is blocked.
    const int roomInBar = UpgradeManager::instance->getTargetExp() - UpgradeManager::instance->getExp();
    return {.goldenCardsDrawn = saves.getInt(GOLDEN_CARDS_KEY),
            .silverCardsDrawn = saves.getInt(SILVER_CARDS_KEY),
            .hatsWon = saves.getInt(HATS_KEY),
            .handsWon = saves.getInt(HANDS_KEY),
            .hasItemLeft = [](bool hat) { return Shop::instance->getRandomLockedItemToWin(hat) != nullptr; },
            .itemAllowed = itemAllowed,
            .expBlocked = onWheel && roomInBar < config().rewards.exp,
            .exp2Blocked = onWheel && roomInBar < config().rewards.exp2,
            .collectablesCompleted = AchievementMenu::instance->hasCompletedAllCollectablesAchievement(),
            .forcedGoldenSpin = onWheel && SpinWheel::instance->isGoldenForced()};
}

int amountOf(ChestReward reward, ChestType card)
{
    // Seasonal amounts depend on the kind of card, not on the reward, and a kind that the
    // configured list does not reach gives 0.
    if (isCollectableReward(reward)) {
        const auto kind = static_cast<std::size_t>(card);
        return kind < config().collectablesWinAmount.size() ? config().collectablesWinAmount[kind] : 0;
    }
    switch (reward) {
    case ChestReward::Exp: return config().rewards.exp;
    case ChestReward::Exp2: return config().rewards.exp2;
    case ChestReward::Crystall: return config().rewards.crystalls;
    case ChestReward::Crystall2: return config().rewards.crystalls2;
    default: return 1;
    }
}

Season drawSeason()
{
    // The mask reaches every season only while SEASON_COUNT is a power of two. With 4 the mask is
    // 3 and gives 0 to 3; with 6 it would be 5 and could never give 2 or 3.
    return static_cast<Season>(GameUtils::draw() & (SEASON_COUNT - 1));
}

/// Seasonal items are only drawn while some season still needs them; a season that needs none is drawn again.
Season drawUnfinishedSeason()
{
    const auto isFinished = [](Season season) {
        return AchievementMenu::instance->hasCompletedCollectablesAchievement(season);
    };
    Season season = drawSeason();
    // The second test ends the loop when every season is finished; without it no draw could ever
    // satisfy the first.
    while (isFinished(season) && !AchievementMenu::instance->hasCompletedAllCollectablesAchievement())
        season = drawSeason();
    return season;
}

void reportGain(const char* currency, int amount, const char* itemId)
{
    GameAnalytics::sendResourceEvent(GA_Flow::Source, currency, amount, GA_ItemType::ChestCard, itemId);
}

} // namespace

// The card must be wooden, silver or golden, since its kind indexes the odds. Call it once per
// card, because each call moves the saved counts.
ChestPrize draw(ChestType card, bool& itemAllowed)
{
    SaveManager& saves = *SaveManager::instance;
    RewardDraw::Situation situation = currentSituation(itemAllowed);
    ChestPrize prize;
    prize.reward = RewardDraw::drawReward(card, config().prizeProbabilities[static_cast<std::size_t>(card)], situation);
    // A negative configured amount becomes 0, so paying a prize cannot take anything away.
    prize.amount = std::max(amountOf(prize.reward, card), 0);
    // The draw can use up the item chance even when it ends in another reward, so the flag is
    // handed back for the chest's next card.
    itemAllowed = situation.itemAllowed;

    if (isCollectableReward(prize.reward))
        prize.season = drawUnfinishedSeason();
    if (isItemReward(prize.reward)) {
        const bool hat = prize.reward == ChestReward::Hat;
        // RewardDraw returns a hat or a hand-held item only after hasItemLeft() has found one
        // through this same shop call, so the result is used without a null test.
        prize.itemType = Shop::instance->getRandomLockedItemToWin(hat)->getType();
        saves.increment(hat ? HATS_KEY : HANDS_KEY);
        saves.increment("wonItemsSaveKey");
    }
    // Counted after the draw, so the first golden card sees 0 and the second sees 1. Wooden cards
    // have no count.
    if (card != ChestType::Wooden)
        saves.increment(card == ChestType::Golden ? GOLDEN_CARDS_KEY : SILVER_CARDS_KEY);
    return prize;
}

void pay(const ChestPrize& prize)
{
    UpgradeManager& wallet = *UpgradeManager::instance;
    if (const auto potion = potionOf(prize.reward)) {
        PotionsMenu::instance->getIcon(*potion)->addAmount(1);
    } else if (isCoinReward(prize.reward)) {
        // Only the wallet step depends on the result screen; the gain is reported in both cases,
        // so whoever adds the coins there must not report them again.
        if (!ResultMenu::instance)
            wallet.addExp(prize.amount, true);
        reportGain(GA_Currency::Exp, prize.amount, "ChestReward");
    } else if (prize.reward == ChestReward::Crystall || prize.reward == ChestReward::Crystall2) {
        wallet.addCrystalls(prize.amount);
        reportGain(GA_Currency::Crystalls, prize.amount, "ChestReward");
    } else if (prize.reward == ChestReward::Token) {
        wallet.addTokens(1);
        reportGain(GA_Currency::Tokens, 1, "Chest");
    } else if (isCollectableReward(prize.reward)) {
        // The season chosen in draw() picks the save entry, so the prize must be passed on
        // unchanged.
        SaveManager::instance->increment(CollectablesAchievement::saveKey(prize.season), prize.amount);
    } else if (isItemReward(prize.reward)) {
        Shop::instance->getItemLine(lineOf(prize.reward))->getItem(prize.itemType)->unlock();
    }
    // Reached for every reward, even a character, which matches no branch above, so the counts
    // raised by draw() are flushed too.
    SaveManager::instance->flush();
}

std::optional<PotionType> potionOf(ChestReward reward)
{
    switch (reward) {
    case ChestReward::LuckPotion: return PotionType::Luck;
    case ChestReward::ScorePotion: return PotionType::Score;
    case ChestReward::ShieldPotion: return PotionType::Shield;
    default: return std::nullopt;
    }
}

LineKind lineOf(ChestReward itemReward)
{
    // Anything but a hat gives the hand line, so test isItemReward() before calling.
    return itemReward == ChestReward::Hat ? LineKind::Hat : LineKind::Hand;
}

} // namespace ChestPrizes
