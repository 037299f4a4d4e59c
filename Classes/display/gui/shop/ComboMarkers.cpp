/*
 * Pairs the hat and the hand-held item of equal type each frame and shows a marker over them while
 * they form an outfit and line up. The two item lines scroll separately, so a pair can form or
 * break at any moment. holds() answers from the pairs found in the last update().
 */
#include "display/gui/shop/ComboMarkers.h"

#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "utils/GameUtils.h"

namespace {

constexpr const char* SELECTED_MARKER = "inventory cell x20001.png";
constexpr const char* PLAIN_MARKER = "inventory cell x20002.png";
constexpr float MAX_MISALIGNMENT = 10;

} // namespace

ComboMarkers::ComboMarkers(std::size_t count) : m_cells(count)
{
    for (SelectComboCell& cell : m_cells)
        cell.marker = addChild(widgets::sprite(SELECTED_MARKER));
}

void ComboMarkers::update(float dt)
{
    for (int type = 0; type < std::ssize(m_cells); ++type) {
        SelectComboCell& cell = m_cells[type];
        findPair(cell, type);
        cell.alpha = faded(cell.alpha, cell.hat != nullptr, 3 * dt);
        showWithAlpha(*cell.marker, cell.alpha);
        // The same rule as for slots: markers nearer the middle are drawn on top.
        cell.marker->setZOrder(-static_cast<int>(std::abs(GameUtils::screenWidth / 2 - cell.marker->getPositionX())));
    }
}

void ComboMarkers::findPair(SelectComboCell& cell, int type)
{
    const Shop& shop = *Shop::instance;
    const ItemLine& hats = *shop.getItemLine(LineKind::Hat);
    const ItemLine& hands = *shop.getItemLine(LineKind::Hand);
    const ItemLineSlot* hat = hats.getItem(type);
    const ItemLineSlot* hand = hands.getItem(type);
    // Cleared first, so each early return leaves the cell empty. The marker is not moved then and
    // fades out where it last stood.
    cell.reset();
    if (!shop.isComboSlots(hand, hat, true) || std::abs(hat->getScreenX() - hand->getScreenX()) >= MAX_MISALIGNMENT)
        return;
    cell.hat = hat;
    cell.hand = hand;

    // The marker stays with the line that is at rest.
    const bool hatsAtRest =
        !hats.isDragging() && (hands.isDragging() || hats.getTimeSinceRelease() > hands.getTimeSinceRelease());
    // Of two released lines, the one let go longer ago counts as at rest. If both are dragged, the
    // marker follows the hand-held item.
    cell.marker->setPositionX((hatsAtRest ? hat : hand)->getScreenX());
    const bool selected = hats.getCurrentItem() == hat && hands.getCurrentItem() == hand;
    cell.marker->setSpriteFrame(selected ? SELECTED_MARKER : PLAIN_MARKER);
}

bool ComboMarkers::holds(const ItemLineSlot& slot) const
{
    // A type beyond the last cell has no marker and is never held.
    return slot.getType() < std::ssize(m_cells) && m_cells[slot.getType()].hat != nullptr;
}
