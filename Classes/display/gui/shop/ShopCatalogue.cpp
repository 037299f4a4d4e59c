/*
 * Answers what the player owns, wears and can buy, and applies the rules that change it: combos,
 * prizes, purchases and level rewards. Ownership and combos are worked out afresh from the slots
 * of the lines, so an answer holds only until a slot or a selection changes. A combo needs two
 * unlocked items of the same type; a super combo also needs the unlocked character they belong to.
 * Purchases and level rewards go through a slot's unlock(), while found combos and revealed items
 * are flags written straight into its state.
 */
#include "display/gui/shop/Shop.h"

#include "display/fx/FireworkParticle.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "social/GameAnalytics.h"
#include "social/SocialEvent.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

std::array<BaseLine*, 3> Shop::getLines() const
{
    return {m_sheepLine, m_hatLine, m_handLine};
}

// Every kind but Hand gives "hat", LineKind::Sheep included, so the result means something only
// for an item kind.
std::string Shop::getLayerByItemType(LineKind kind)
{
    return kind == LineKind::Hand ? "inhand" : "hat";
}

SheepLineSlot* Shop::getCurrentSheep() const
{
    return m_sheepLine->getSheep(m_sheepLine->getCurrentIndex());
}

// Goes by the order of the line, not by price. With positions 0, 1 and 4 unlocked this finds 2,
// while getMaxUnlockedSheep() finds 4. Null once everyone is unlocked.
SheepLineSlot* Shop::getMinLockedSheep() const
{
    for (SheepLineSlot* sheep : m_sheepLine->getAllSheep()) {
        if (sheep->isLocked())
            return sheep;
    }
    return nullptr;
}

SheepLineSlot* Shop::getMaxUnlockedSheep() const
{
    SheepLineSlot* last = nullptr;
    for (SheepLineSlot* sheep : m_sheepLine->getAllSheep()) {
        if (!sheep->isLocked())
            last = sheep;
    }
    return last;
}

// An id for which the line gives no slot counts as locked.
bool Shop::isSheepLocked(SheepId id) const
{
    const SheepLineSlot* sheep = m_sheepLine->getSheep(id);
    return !sheep || sheep->isLocked();
}

bool Shop::isShownSheepLocked() const
{
    return isSheepLocked(m_sheepLine->getCurrentIndex());
}

int Shop::getItemSkin(LineKind kind) const
{
    return getCurrentSheep()->getLayerSkin(kind);
}

std::string Shop::getSuperComboBySheep(SheepId id) const
{
    const SheepLineSlot* sheep = id < 0 ? getCurrentSheep() : m_sheepLine->getSheep(id);
    // A pair that matches but is not yet marked as found gives "-1" too, so the body skins wait
    // until updateCombo() has marked it.
    if (!sheep || !hasCombo(true, id))
        return "-1";
    return ItemRules::superComboSuffix(sheep->getSheepId(), sheep->getOutfit().hat);
}

bool Shop::hasCombo(bool discoveredOnly, SheepId id) const
{
    // The shown character is judged by what the two lines have selected, any other by its stored
    // outfit.
    if (id < 0 || id == m_sheepLine->getCurrentIndex())
        return isComboSlots(m_handLine->getCurrentItem(), m_hatLine->getCurrentItem(), discoveredOnly);
    const SheepLineSlot* sheep = m_sheepLine->getSheep(id);
    return sheep && isComboSlots(m_handLine->getItem(sheep->getOutfit().hand),
                                 m_hatLine->getItem(sheep->getOutfit().hat), discoveredOnly);
}

bool Shop::hasSuperCombo() const
{
    // hasCombo() has to come first: it rules out a null hat, which the last condition
    // dereferences.
    return hasCombo(false) && !isShownSheepLocked() &&
           m_hatLine->getCurrentItem()->getOwnerSet() == m_sheepLine->getCurrentIndex();
}

bool Shop::isComboSlots(const ItemLineSlot* hand, const ItemLineSlot* hat, bool discoveredOnly) const
{
    // Items pair up by type: hat 5 goes with hand-held item 5, not with 6. Two empty selections
    // would be equal as well, hence the test for NO_ITEM.
    if (!hand || !hat || hat->getType() == ItemRules::NO_ITEM || hat->getType() != hand->getType())
        return false;
    // No pair counts while unlocks are being presented, so updateCombo() cannot mark one as found
    // then.
    if (hat->isLocked() || hand->isLocked() || m_presentingUnlocks)
        return false;
    return !discoveredOnly || (hat->state().comboFound && hand->state().comboFound);
}

void Shop::updateCombo()
{
    if (!hasCombo(false))
        return;
    SlotState& hat = m_hatLine->getCurrentItem()->state();
    SlotState& hand = m_handLine->getCurrentItem()->state();
    // Both halves carry the flag, because isComboSlots() asks both when only discovered pairs
    // count.
    hat.comboFound = hand.comboFound = true;
    if (!hasSuperCombo())
        return;
    // The flag is set after this test, so a hat that is already marked brings no more fireworks. A
    // super combo met while the shop is inactive is marked without any.
    if (!hat.superComboFound && getIsActive())
        FireworkParticle::spawnParticles(widgets::onScreen(0.5f, 0.2f), this, 18, this, 0.05f);
    hat.superComboFound = hand.superComboFound = true;
}

// A line that has no candidate for the set is passed over, so a call reveals two items, one or
// none.
void Shop::unlockRandomLockedItem(int set)
{
    for (const ItemLine* line : getItemLines()) {
        if (ItemLineSlot* item = line->getRandomLockedItem(set))
            item->state().hidden = false;
    }
}

// Tries item 1, then item 2 once enough wins are saved, then a random draw. With item 1 unlocked
// and item 2 locked, 3 saved wins lead to the draw and 4 give item 2.
ItemLineSlot* Shop::getRandomLockedItemToWin(bool hat) const
{
    // The first two outfits come in order, so that a new player soon completes one.
    constexpr int WINS_BEFORE_SECOND_OUTFIT = 4;
    const ItemLine& line = hat ? *m_hatLine : *m_handLine;
    if (ItemLineSlot* first = line.getItem(1); first && first->isLocked())
        return first;
    ItemLineSlot* second = line.getItem(2);
    if (second && second->isLocked() && SaveManager::instance->getInt("wonItemsSaveKey") >= WINS_BEFORE_SECOND_OUTFIT)
        return second;

    std::vector<ItemLineSlot*> candidates = line.getItems();
    std::erase_if(candidates, [](const ItemLineSlot* item) { return !item->isForSale() || item->isSpecial(); });
    // The shuffle changes no chance, but a seeded game replays only if it draws as many numbers.
    GameUtils::shuffle(candidates);
    // The test for an empty list also keeps the draw from taking a modulo of zero.
    return candidates.empty() ? nullptr : candidates[GameUtils::drawModulo(std::ssize(candidates))];
}

bool Shop::hasRecentlyUnlockedItems() const
{
    return std::ranges::any_of(getItemLines(), [](const ItemLine* line) {
        return std::ranges::any_of(line->getSlots(),
                                   [](const BaseLineSlot* item) { return !item->isLocked() && item->state().recent; });
    });
}

int Shop::getUnlockableItemCount() const
{
    int count = 0;
    for (const ItemLine* line : getItemLines())
        count += static_cast<int>(std::ranges::count_if(line->getItems(), &ItemLineSlot::isForSale));
    return count;
}

std::vector<ItemLineSlot*> Shop::getShownItemsForSale() const
{
    std::vector<ItemLineSlot*> items;
    for (const ItemLine* line : getItemLines()) {
        if (line->getCurrentItem()->isForSale())
            items.push_back(line->getCurrentItem());
    }
    return items;
}

// The product is formed as a double, so a large count cannot overflow an int before the
// conversion.
int Shop::priceOfItems(std::size_t count)
{
    return GameUtils::wholePart(GameConfig::getInstance()->shop().shopItemPrice * static_cast<double>(count));
}

void Shop::buyItems()
{
    // Listed before anything is unlocked, so the price, the loop and the receipt all refer to the
    // same items.
    const std::vector<ItemLineSlot*> items = getShownItemsForSale();
    const int price = priceOfItems(items.size());
    if (items.empty() || UpgradeManager::instance->getCrystalls() <= price)
        return;

    std::string receipt = "BuyItems-";
    for (ItemLineSlot* item : items) {
        const int kind = static_cast<int>(item->getKind());
        reportEvent("Buy Items", "Shop", "User buys items in shop", kind,
                    {{"itemType", kind}, {"menuSession", getMenuSession()}});
        // Each item adds its owner set, a space and its type: set 2 and type 5 add "2 5-".
        receipt += std::to_string(item->getOwnerSet()) + ' ' + std::to_string(item->getType()) + '-';
        item->unlock();
    }
    UpgradeManager::instance->removeCrystalls(price);
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Crystalls, price, GA_ItemType::SheepItem, receipt);
}

void Shop::onBuyPress()
{
    SheepLineSlot& sheep = *getCurrentSheep();
    const int price = sheep.getPrice();
    // A second press finds the character unlocked and charges nothing. A balance equal to the
    // price is enough: 100 coins pay a price of 100 and leave 0.
    if (!sheep.isLocked() || UpgradeManager::instance->getExp() < price)
        return;
    UpgradeManager::instance->removeExp(price);
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Exp, price, GA_ItemType::Sheep,
                                     "BuySheep" + std::to_string(sheep.getSheepId()));
    sheep.unlock();
}

void Shop::onConfigChanged()
{
    for (SheepLineSlot* sheep : m_sheepLine->getAllSheep()) {
        const std::vector<int>& levels = GameConfig::getInstance()->cardsChests().heroAwardLevels;
        const SheepId id = sheep->getSheepId();
        // Character 1 uses entry 0, so character 0 and ids past the end of the list are left
        // alone. The comparison is strict: an entry of 4 unlocks from level 5. This loop only
        // unlocks, so a raised entry takes no character away.
        if (id >= 1 && id <= std::ssize(levels) && levels[id - 1] < UpgradeManager::instance->getLevel())
            sheep->unlock();
    }
}
