/*
 * Fills the line of characters from SheepObject::sheepTypes and carries a choice over to the
 * price, the two item lines and the shop's combos.
 */
#include "display/gui/shop/SheepLine.h"

#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/SheepObject.h"

SheepLine* SheepLine::create()
{
    return engine::make<SheepLine>();
}

SheepLine::SheepLine() : BaseLine(LineKind::Sheep, 193)
{
    for (const SheepData& type : SheepObject::sheepTypes)
        addSlot(SheepLineSlot::create(this, LineKind::Sheep, type.id));
    finishSlots(60, 130);
}

void SheepLine::setSlot(int index, bool instant)
{
    // Has to be worked out before the base call, which moves the current index. An instant call
    // counts as a change even on the same character, so the outfit is applied again when the shop
    // opens.
    const bool changed = instant || index != getCurrentIndex();
    BaseLine::setSlot(index, instant);
    const SheepLineSlot* sheep = getSheep(getCurrentIndex());
    if (!sheep)
        return;

    Shop& shop = *Shop::instance;
    shop.setPrice(sheep->getPrice());
    if (changed && !sheep->isLocked()) {
        // Both lines move before combos are looked for, or this hat could pair with the last character's hand item.
        for (ItemLine* line : shop.getItemLines())
            line->BaseLine::setSlot(sheep->getOutfit()[line->getKind()], instant);
    }
    shop.onSelectionChanged();
}

SheepLineSlot* SheepLine::getSheep(SheepId id) const
{
    return static_cast<SheepLineSlot*>(getSlot(id));
}

std::vector<SheepLineSlot*> SheepLine::getAllSheep() const
{
    return slotsAs<SheepLineSlot>();
}
