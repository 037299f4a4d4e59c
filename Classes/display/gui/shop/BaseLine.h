#pragma once

#include "display/gui/shop/ItemRules.h"
#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

#include <vector>

class BaseLineSlot;

/// A strip of slots that scrolls sideways under the finger, glides on, and snaps its nearest slot to the middle of
/// the screen, which selects it. It keeps its slots sorted and lets them glide to new places when the order changes.
class BaseLine : public engine::Node, public IUpdatable {
public:
    static constexpr float REARRANGE_MS = 1000;

    static BaseLine* create(LineKind kind, float slotWidth);
    BaseLine(LineKind kind, float slotWidth);

    void update(float dt) override;

    /// Returns whether a drag has started.
    virtual bool onTouchBegan(engine::Vec2 point);
    virtual void onTouchMoved(engine::Vec2 point);
    virtual void onTouchEnded(engine::Vec2 point);
    /// Selects a slot and scrolls to it. Ignored while the slots are moving.
    virtual void setSlot(int index, bool instant);

    /// `full` also ends the glide.
    void stopScrolling(bool full);
    void stopScrollingNotFull() { stopScrolling(false); }
    /// Ends every motion of the line and of its slots, with the current slot in the middle.
    void settle();

    [[nodiscard]] LineKind getKind() const { return m_kind; }
    /// By character id or item type.
    [[nodiscard]] const std::vector<BaseLineSlot*>& getSlots() const { return m_slots; }
    /// Null when there is no such slot.
    [[nodiscard]] BaseLineSlot* getSlot(int index) const;
    [[nodiscard]] BaseLineSlot* getCurrentSlot() const { return getSlot(m_currentIndex); }
    [[nodiscard]] int getCurrentIndex() const { return m_currentIndex; }
    [[nodiscard]] const BaseLineSlot* getNearestSlot() const { return m_nearestSlot; }
    [[nodiscard]] const std::vector<BaseLineSlot*>& getDisplayOrder() const { return m_displayOrder; }
    [[nodiscard]] int getMaxUnlockOrder() const;
    [[nodiscard]] float getSlotWidth() const { return m_slotWidth; }
    [[nodiscard]] float getSlotXByOrder(std::size_t order) const;

    [[nodiscard]] bool isDragging() const { return m_dragging; }
    /// Dragged, gliding or snapping.
    [[nodiscard]] bool isScrolling() const;
    [[nodiscard]] bool areSlotsMoving() const { return m_slotsMoving; }
    [[nodiscard]] float getVelocity() const { return m_velocity; }
    [[nodiscard]] float getTimeSinceRelease() const { return m_timeSinceRelease; }

protected:
    void addSlot(BaseLineSlot* slot);
    /// The slots, as the kind of slot that the line has made.
    template <typename Slot>
    [[nodiscard]] std::vector<Slot*> slotsAs() const
    {
        std::vector<Slot*> slots;
        for (BaseLineSlot* slot : m_slots)
            slots.push_back(static_cast<Slot*>(slot));
        return slots;
    }
    /// Lays the slots out and sets how far the line can be dragged: its start to `rightMargin` left of the middle of
    /// the screen, and its end to the width of the slots first in view, half a screen and `leftSlack` further left.
    void finishSlots(float rightMargin, float leftSlack);

private:
    void arrangeSlots();
    void glide(float dt);
    void placeSlots();
    [[nodiscard]] float scrollThatCentres(const BaseLineSlot* slot) const;
    void scrollTo(float position, float milliseconds);
    void jumpTo(float position);
    [[nodiscard]] BaseLineSlot* findNearestSlot() const;
    void reportSelection() const;

    LineKind m_kind;
    float m_slotWidth;
    std::vector<BaseLineSlot*> m_slots;
    std::vector<BaseLineSlot*> m_displayOrder;
    BaseLineSlot* m_nearestSlot = nullptr;
    int m_currentIndex = -1;

    float m_scroll = 0;
    float m_minScroll = 0;
    float m_maxScroll = 0;
    float m_velocity = 0;
    bool m_scrollTweenRunning = false;
    bool m_slotsMoving = false;
    bool m_needsSnap = false;

    bool m_dragging = false;
    float m_dragStartX = 0;
    float m_dragStartScroll = 0;
    float m_movedDistance = 0;
    float m_timeSinceRelease = 0;
};
