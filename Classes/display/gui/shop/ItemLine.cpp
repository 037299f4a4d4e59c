/*
 * Adds to the scrolling line what is special to items: selecting an unlocked one dresses the
 * current character in it. Each selection, from a tap, a snap or an unlock, passes through
 * setSlot(), which moves the line first, then changes the outfit, then tells the shop.
 */
#include "display/gui/shop/ItemLine.h"

#include "display/animation/LayerData.h"
#include "display/gui/shop/ItemLineCaptions.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/ItemPicture.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

using namespace engine;

ItemLine* ItemLine::create(LineKind kind)
{
    return make<ItemLine>(kind);
}

namespace {

constexpr float MARGIN = 55;
/// The slots in view at first span only a few of the line's many.
constexpr float FURTHER_REACH = 2500;

} // namespace

ItemLine::ItemLine(LineKind kind) : BaseLine(kind, 125)
{
    // The upper bound is included, so 20 clips give a last type of 20. Types must be added in
    // ascending order, because getSlot() uses the type as an index.
    for (int type = ItemRules::NO_ITEM; type <= std::ssize(ItemPicture::clips(kind)); ++type)
        addSlot(ItemLineSlot::create(this, kind, type));
    finishSlots(MARGIN, MARGIN + FURTHER_REACH);
    m_captions = addChild(make<ItemLineCaptions>(*this), 100000);
}

void ItemLine::update(float dt)
{
    BaseLine::update(dt);
    if (!Shop::instance->isConstructing())
        m_captions->update(dt);
}

// Only the start and the movement of a drag are held back. The release still reaches BaseLine, so
// a drag already begun can end.
bool ItemLine::takesTouches()
{
    return Shop::instance->isConstructing() || !Shop::instance->isShownSheepLocked();
}

bool ItemLine::onTouchBegan(Vec2 point)
{
    return takesTouches() && BaseLine::onTouchBegan(point);
}

void ItemLine::onTouchMoved(Vec2 point)
{
    if (takesTouches())
        BaseLine::onTouchMoved(point);
}

void ItemLine::setSlot(int index, bool instant)
{
    BaseLine::setSlot(index, instant);
    wearCurrentItem();
    Shop::instance->onSelectionChanged();
}

// An item that is already worn returns early, so selecting it again causes no flash.
void ItemLine::wearCurrentItem()
{
    const Shop& shop = *Shop::instance;
    SheepLineSlot* sheep = shop.getCurrentSheep();
    const ItemLineSlot* item = getCurrentItem();
    if (!sheep || !item || item->isLocked() || shop.isPresentingUnlocks() ||
        sheep->getOutfit()[getKind()] == item->getType())
        return;

    sheep->wear(getKind(), item->getType());
    if (shop.getIsActive()) {
        tweener().killTweensOf(&m_highlight);
        m_highlight = 1;
        animate(this, 350, Ease::QuintIn).to(m_highlight, 0).inRealTime();
    }
}

ItemLineSlot* ItemLine::getItem(int type) const
{
    // The cast holds because the constructor adds nothing but ItemLineSlot objects.
    return static_cast<ItemLineSlot*>(getSlot(type));
}

std::vector<ItemLineSlot*> ItemLine::getItems() const
{
    return slotsAs<ItemLineSlot>();
}

ItemLineSlot* ItemLine::getRandomLockedItem(int set) const
{
    std::vector<ItemLineSlot*> candidates = getItems();
    std::erase_if(candidates, [set](const ItemLineSlot* item) {
        return !item->isLocked() || !item->isHidden() || item->isSpecial() || item->getOwnerSet() != set;
    });
    // The empty case is handled first, as there would be nothing to draw from.
    return candidates.empty() ? nullptr : candidates[GameUtils::drawModulo(std::ssize(candidates))];
}
