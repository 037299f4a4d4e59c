/*
 * Keeps a strip of slots in place through one number, m_scroll, which drags, a decaying glide and
 * tweens all write and which update() turns into the node's position. A released drag ends in
 * setSlot(), either for the tapped slot or, once the glide is slow enough, for the slot nearest
 * the middle. m_slots is indexed by slot type, while m_displayOrder holds the same pointers in the
 * order shown. finishSlots() has to follow the last addSlot(), because it sorts, lays out and
 * measures the slots to set the scroll limits.
 */
#include "display/gui/shop/BaseLine.h"

#include "AppScene.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/Shop.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

// Speeds are in units a second.
constexpr float MAX_SPEED = 3700;
constexpr float SNAP_SPEED = 80;
constexpr float TAP_SPEED = 50;
constexpr float TAP_DISTANCE = 10;

// What is left of the speed after each frame.
constexpr float DRAG_DAMPING = 0.8f;
constexpr float ITEM_DAMPING = 0.92f;
constexpr float SHEEP_DAMPING = 0.56f;

constexpr float ITEM_SNAP_MS = 250;
constexpr float SHEEP_SNAP_MS = 312.5f;
constexpr float PRESENTATION_SLOWDOWN = 1.25f;

} // namespace

BaseLine* BaseLine::create(LineKind kind, float slotWidth)
{
    return make<BaseLine>(kind, slotWidth);
}

BaseLine::BaseLine(LineKind kind, float slotWidth) : m_kind(kind), m_slotWidth(slotWidth) {}

void BaseLine::addSlot(BaseLineSlot* slot)
{
    m_slots.push_back(addChild(slot));
    m_displayOrder.push_back(slot);
}

void BaseLine::finishSlots(float rightMargin, float leftSlack)
{
    std::ranges::sort(m_displayOrder, compareSlots);
    placeSlots();
    // As the line first stands, at 0, with only the slots on the screen shown.
    for (BaseLineSlot* slot : m_slots)
        slot->BaseLineSlot::update(0);
    const float shownWidth = getCascadeBoundingBox().width;
    // With a screen 800 wide, a margin of 55 and slots of 125, the limit is 345. The first slot is
    // centred at 400 - 62.5 = 337.5, so it can still reach the middle.
    m_maxScroll = GameUtils::screenWidth / 2 - rightMargin;
    m_minScroll = -shownWidth - GameUtils::screenWidth / 2 - leftSlack;
}

void BaseLine::update(float dt)
{
    // The clamp also covers values written by a scroll tween, which glide() would otherwise
    // correct only after the position was set.
    setPositionX(std::clamp(m_scroll, m_minScroll, m_maxScroll));
    arrangeSlots();
    if (m_dragging) {
        m_timeSinceRelease = 0;
        m_velocity *= DRAG_DAMPING;
    } else {
        glide(dt);
    }

    m_nearestSlot = findNearestSlot();
    for (BaseLineSlot* slot : m_slots)
        slot->update(dt);
    // The flag falls once no slot is gliding. Until then setSlot(), new touches and another
    // animated rearrangement are refused.
    m_slotsMoving = std::ranges::any_of(m_slots, &BaseLineSlot::isMoving);
}

// Runs every frame because sort values may change with a slot's state. While the shop is closed or
// still opening the new order is applied at once, otherwise the slots glide to it.
void BaseLine::arrangeSlots()
{
    if (std::ranges::is_sorted(m_displayOrder, compareSlots))
        return;
    const Shop& shop = *Shop::instance;
    if (shop.isShowing() || !shop.getIsActive()) {
        settle();
        return;
    }
    // Leaving m_displayOrder unsorted is enough to postpone the move, since the check above fails
    // again in the next frame.
    if (shop.isPresentingUnlocks() || m_slotsMoving)
        return;

    std::ranges::sort(m_displayOrder, compareSlots);
    m_slotsMoving = true;
    for (std::size_t order = 0; order < m_displayOrder.size(); ++order)
        m_displayOrder[order]->tweenAtPos(getSlotXByOrder(order));
    // Leftover velocity would make glide() add to m_scroll while the tween is writing it, so
    // everything is stopped before the new tween starts.
    stopScrolling(true);
    scrollTo(scrollThatCentres(getCurrentSlot()), REARRANGE_MS);
}

void BaseLine::placeSlots()
{
    for (std::size_t order = 0; order < m_displayOrder.size(); ++order)
        m_displayOrder[order]->setPositionX(getSlotXByOrder(order));
}

void BaseLine::settle()
{
    for (BaseLineSlot* slot : m_slots)
        slot->stopMoving();
    m_slotsMoving = false;
    std::ranges::sort(m_displayOrder, compareSlots);
    placeSlots();
    jumpTo(scrollThatCentres(getCurrentSlot()));
}

void BaseLine::glide(float dt)
{
    m_scroll += m_velocity * dt;
    if (m_scroll < m_minScroll || m_scroll > m_maxScroll)
        m_velocity = 0;
    m_scroll = std::clamp(m_scroll, m_minScroll, m_maxScroll);
    // Damping is applied once a frame, whatever dt is. From 1000 units a second, an item line
    // drops below SNAP_SPEED after 31 frames and the sheep line after 5.
    m_velocity *= m_kind == LineKind::Sheep ? SHEEP_DAMPING : ITEM_DAMPING;
    m_timeSinceRelease += dt;

    if (m_needsSnap && std::abs(m_velocity) < SNAP_SPEED) {
        m_needsSnap = false;
        m_velocity = 0;
        // The search is repeated because m_nearestSlot still holds the last frame's result at this
        // point.
        setSlot(findNearestSlot()->getType(), false);
    }
}

// An unknown index or moving slots leave the selection as it was. The index changes at once,
// before the scroll has arrived, so getCurrentSlot() already gives the new slot during the tween.
void BaseLine::setSlot(int index, bool instant)
{
    BaseLineSlot* slot = getSlot(index);
    if (!slot || m_slotsMoving)
        return;
    Shop& shop = *Shop::instance;
    m_currentIndex = index;
    // What is won elsewhere is selected unseen, and stays new until the player has been to look at it.
    if (slot->isNew() && shop.getIsActive() && !shop.isPresentingUnlocks()) {
        slot->state().isNew = false;
        shop.save(false);
    }

    if (instant) {
        jumpTo(scrollThatCentres(slot));
    } else {
        stopScrolling(true);
        const float milliseconds = m_kind == LineKind::Sheep ? SHEEP_SNAP_MS : ITEM_SNAP_MS;
        scrollTo(scrollThatCentres(slot), milliseconds * (shop.isPresentingUnlocks() ? PRESENTATION_SLOWDOWN : 1));
    }
    reportSelection();
}

// The slot at order 2 of a line with slots of 125 has its centre at 312.5. On a screen 800 wide
// the line must stand at 400 - 312.5 = 87.5. A negative index from the search is treated as the
// first place.
float BaseLine::scrollThatCentres(const BaseLineSlot* slot) const
{
    const int order = std::max(GameUtils::indexOf(m_displayOrder, slot), 0);
    return GameUtils::screenWidth / 2 - getSlotXByOrder(order);
}

void BaseLine::scrollTo(float position, float milliseconds)
{
    m_scrollTweenRunning = true;
    // The callback clears m_scrollTweenRunning, without which isScrolling() would stay true after
    // the line has arrived.
    animate(this, milliseconds, Ease::QuadInOut).to(m_scroll, position).inRealTime().then([this] {
        stopScrollingNotFull();
    });
}

void BaseLine::jumpTo(float position)
{
    stopScrolling(true);
    m_scroll = position;
    // Set here as well as in update(), so that getScreenX() is right before the next frame.
    setPositionX(position);
}

// Ending the drag here means that later moves and the release of the same touch are ignored.
void BaseLine::stopScrolling(bool full)
{
    tweener().killTweensOf(&m_scroll);
    m_dragging = false;
    m_scrollTweenRunning = false;
    if (full) {
        m_velocity = 0;
        m_needsSnap = false;
    }
}

bool BaseLine::onTouchBegan(Vec2 point)
{
    // Reads the height of the first slot, so the line must have at least one.
    const bool inBand = std::abs(point.y - getPositionY()) <= m_slots.front()->getHeight() / 2;
    if (m_slotsMoving || m_dragging || !inBand)
        return false;
    stopScrolling(true);
    m_dragging = true;
    m_dragStartX = point.x;
    m_dragStartScroll = m_scroll;
    m_movedDistance = 0;
    return true;
}

void BaseLine::onTouchMoved(Vec2 point)
{
    if (!m_dragging)
        return;
    // Measured from where the drag began, then clamped. Pulling against an end therefore gives a
    // change of 0, which adds neither distance nor speed.
    const float change = std::clamp(m_dragStartScroll + point.x - m_dragStartX, m_minScroll, m_maxScroll) - m_scroll;
    m_scroll += change;
    m_movedDistance += std::abs(change);
    // A step of 0 would divide by zero. The new speed counts for a fifth: from rest, 10 units in
    // 1/60 s is 600 a second, which gives 120.
    if (AppScene::lastStep > 0)
        m_velocity =
            std::clamp(std::lerp(change / AppScene::lastStep, m_velocity, DRAG_DAMPING), -MAX_SPEED, MAX_SPEED);
}

void BaseLine::onTouchEnded(Vec2 point)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // m_movedDistance adds up the whole path, so a finger that moves away and comes back does not
    // count as a tap.
    const bool tap = m_movedDistance < TAP_DISTANCE && std::abs(m_velocity) < TAP_SPEED;
    if (std::abs(m_velocity) < SNAP_SPEED)
        m_velocity = 0;

    const auto tapped = std::ranges::find_if(m_slots, [this, point](const BaseLineSlot* slot) {
        return std::abs(slot->getScreenX() - point.x) <= m_slotWidth / 2;
    });
    if (tap && tapped != m_slots.end())
        setSlot((*tapped)->getType(), false);
    else
        m_needsSnap = true;
}

BaseLineSlot* BaseLine::getSlot(int index) const
{
    return index >= 0 && index < std::ssize(m_slots) ? m_slots[index] : nullptr;
}

int BaseLine::getMaxUnlockOrder() const
{
    int highest = 0;
    for (const BaseLineSlot* slot : m_slots)
        highest = std::max(highest, slot->state().unlockOrder);
    return highest;
}

float BaseLine::getSlotXByOrder(std::size_t order) const
{
    return (static_cast<float>(order) + 0.5f) * m_slotWidth;
}

bool BaseLine::isScrolling() const
{
    // Damping only brings the speed closer to 0, so a tiny remainder counts as rest.
    return m_dragging || m_scrollTweenRunning || std::abs(m_velocity) >= 1e-5f;
}

BaseLineSlot* BaseLine::findNearestSlot() const
{
    return *std::ranges::min_element(m_slots, {},
                                     [](const BaseLineSlot* slot) { return std::abs(slot->getOffsetFromCentre()); });
}

void BaseLine::reportSelection() const
{
    const Shop& shop = *Shop::instance;
    // The slots below are dereferenced, so nothing is reported until each line exists and has a
    // selection.
    if (!std::ranges::all_of(shop.getLines(), [](const BaseLine* line) { return line && line->getCurrentSlot(); }))
        return;
    const BaseLineSlot& sheep = *shop.getSheepLine()->getCurrentSlot();
    const BaseLineSlot& hat = *shop.getItemLine(LineKind::Hat)->getCurrentSlot();
    const BaseLineSlot& hand = *shop.getItemLine(LineKind::Hand)->getCurrentSlot();
    const int kind = static_cast<int>(m_kind);
    reportEvent("Change Items Or Character", "Shop", "Change items", kind,
                {{"menuSession", shop.getMenuSession()},
                 {"isSuperCombo", shop.hasSuperCombo()},
                 {"isCombo", shop.hasCombo(false)},
                 {"itemType", kind},
                 {"currentHat", hat.getType()},
                 {"currentHand", hand.getType()},
                 {"currentSheep", sheep.getType()},
                 {"hatIsLocked", hat.isLocked()},
                 {"handIsLocked", hand.isLocked()},
                 {"sheepIsLocked", sheep.isLocked()}});
}
