/*
 * Copies the shop's state between its nodes and four saved strings, with a ShopRecord in between.
 * save() encodes a snapshot from record(); load() takes the same snapshot for its sizes and
 * present values, merges the saved strings over it and hands the result back to the nodes. Until a
 * load has finished, m_loaded makes save() do nothing, so stored progress is not overwritten by a
 * fresh shop.
 */
#include "display/gui/shop/Shop.h"

#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/ShopRecord.h"
#include "upgrade/SaveManager.h"

namespace {

constexpr const char* SLOTS_KEY = "shop";
constexpr const char* TIPS_KEY = "sheepTipShownSaveKey";
constexpr const char* OUTFITS_KEY = "sheepWear";
constexpr const char* CURRENT_SLOTS_KEY = "shopCurrentSlots";

} // namespace

ShopRecord Shop::record() const
{
    ShopRecord record;
    for (const BaseLine* line : getLines()) {
        const auto index = static_cast<std::size_t>(line->getKind());
        // load() looks states up by getType(), so the slot at position 4 has to be of type 4.
        for (const BaseLineSlot* slot : line->getSlots())
            record.slots[index].push_back(slot->state());
        record.currentSlots[index] = line->getCurrentIndex();
    }
    for (const SheepLineSlot* sheep : m_sheepLine->getAllSheep()) {
        record.tipsShown.push_back(sheep->wasTipShown());
        record.outfits.push_back(sheep->getOutfit());
    }
    return record;
}

void Shop::save(bool flush)
{
    if (!m_loaded)
        return;
    SaveManager& saves = *SaveManager::instance;
    const ShopStrings strings = record().encode();
    saves.saveString(SLOTS_KEY, strings.slots);
    saves.saveString(TIPS_KEY, strings.tipsShown);
    saves.saveString(OUTFITS_KEY, strings.outfits);
    saves.saveString(CURRENT_SLOTS_KEY, strings.currentSlots);
    if (flush)
        saves.flush();
}

void Shop::load()
{
    // Drops any save that is asked for while the slots are half restored.
    m_loaded = false;
    const SaveManager& saves = *SaveManager::instance;
    ShopRecord saved = record();
    saved.merge({saves.getString(SLOTS_KEY), saves.getString(TIPS_KEY), saves.getString(OUTFITS_KEY),
                 saves.getString(CURRENT_SLOTS_KEY)});

    for (const BaseLine* line : getLines()) {
        for (BaseLineSlot* slot : line->getSlots())
            slot->state() = saved.slots[static_cast<std::size_t>(line->getKind())][slot->getType()];
    }
    Shop::update(0);
    for (BaseLine* line : getLines())
        line->setSlot(saved.currentSlots[static_cast<std::size_t>(line->getKind())], true);
    for (SheepLineSlot* sheep : m_sheepLine->getAllSheep()) {
        sheep->setTipShown(saved.tipsShown[sheep->getType()]);
        // Comes after the selections, so the saved outfit has the last word.
        sheep->setOutfit(saved.outfits[sheep->getType()]);
    }
    m_loaded = true;
}
