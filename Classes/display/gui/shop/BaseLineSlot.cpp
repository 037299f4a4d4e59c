/*
 * Holds the saved state of one slot and its place within its line. A glide to a new place tweens
 * m_movingX, which update() copies to the node until the tween's callback ends it. Whether a slot
 * is current, and where it is on the screen, is worked out from the line each time.
 */
#include "display/gui/shop/BaseLineSlot.h"

#include "display/gui/shop/BaseLine.h"
#include "display/gui/shop/Shop.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

BaseLineSlot::BaseLineSlot(BaseLine* line, LineKind kind, int type) : m_line(line), m_kind(kind), m_type(type)
{
    // Type 0 is the one slot that is owned from the start.
    m_state.locked = type != 0;
    if (GameConfig::getInstance()->debug().shopItemsAreUnlocked)
        debugUnlock();
}

void BaseLineSlot::update(float /*dt*/)
{
    if (m_moving)
        setPositionX(m_movingX);
    setScale(getSlotScale());

    constexpr float VISIBLE_MARGIN = 100;
    const float distance = std::abs(getOffsetFromCentre());
    setVisible(distance <= GameUtils::screenWidth / 2 + VISIBLE_MARGIN);
    // Slots nearer the middle are drawn on top: one at the centre gets 0, one 200 away gets -200.
    setZOrder(-static_cast<int>(distance));
}

void BaseLineSlot::unlock()
{
    if (!m_state.locked)
        return;
    Shop& shop = *Shop::instance;
    const int kind = static_cast<int>(m_kind);
    reportEvent("Unlock Items", "Shop", "Unlock shop item", kind,
                {{"itemType", kind}, {"menuSession", shop.getMenuSession()}});

    // Cleared before setSlot(), since an item line puts on only unlocked items.
    m_state.locked = false;
    m_state.recent = true;
    m_state.isNew = true;
    m_state.unlockOrder = m_line->getMaxUnlockOrder() + 1;
    m_line->setSlot(m_type, !shop.getIsActive());
    shop.save(true);
}

void BaseLineSlot::debugUnlock()
{
    m_state.locked = false;
    m_state.unlockOrder = GameUtils::drawModulo(10);
}

void BaseLineSlot::tweenAtPos(float x)
{
    stopMoving();
    m_moving = true;
    m_movingX = getPositionX();
    animate(this, BaseLine::REARRANGE_MS, Ease::CubicInOut).to(m_movingX, x).inRealTime().then([this] {
        setPositionX(m_movingX);
        m_moving = false;
    });
}

void BaseLineSlot::stopMoving()
{
    tweener().killTweensOf(&m_movingX);
    m_moving = false;
}

float BaseLineSlot::getScreenX() const
{
    return m_line->getPositionX() + getPositionX();
}

float BaseLineSlot::getOffsetFromCentre() const
{
    return getScreenX() - GameUtils::screenWidth / 2;
}

bool BaseLineSlot::isCurrent() const
{
    return m_line->getCurrentSlot() == this;
}

bool compareSlots(const BaseLineSlot* a, const BaseLineSlot* b)
{
    // The type breaks ties, so slots with equal sort values keep one fixed order.
    return std::pair(a->getSortValue(), a->getType()) < std::pair(b->getSortValue(), b->getType());
}
