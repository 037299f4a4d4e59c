#pragma once

#include "display/gui/shop/ItemRules.h"
#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

class BaseLine;

/// One character or item of the catalogue: what the player has done with it, and the node that shows it in its line.
class BaseLineSlot : public engine::Node, public IUpdatable {
public:
    BaseLineSlot(BaseLine* line, LineKind kind, int type);

    void update(float dt) override;

    /// Drops whatever was in motion when the shop was last open.
    virtual void onMenuShow() = 0;
    virtual float getSlotScale() { return 1; }
    [[nodiscard]] virtual int getSortValue() const { return m_type; }
    /// Gives it to the player, selects it and saves the shop. Does nothing when it is theirs already.
    virtual void unlock();
    void debugUnlock();

    /// The character id or the item type.
    [[nodiscard]] int getType() const { return m_type; }
    [[nodiscard]] LineKind getKind() const { return m_kind; }
    [[nodiscard]] bool isLocked() const { return m_state.locked; }
    [[nodiscard]] bool isNew() const { return m_state.isNew; }
    [[nodiscard]] SlotState& state() { return m_state; }
    [[nodiscard]] const SlotState& state() const { return m_state; }
    /// In coins; items have none.
    [[nodiscard]] virtual int getPrice() const { return 0; }

    void tweenAtPos(float x);
    /// Ends a glide to a new place.
    void stopMoving();
    [[nodiscard]] bool isMoving() const { return m_moving; }
    [[nodiscard]] float getScreenX() const;
    /// How far it is to the right of the middle of the screen.
    [[nodiscard]] float getOffsetFromCentre() const;
    [[nodiscard]] float getHeight() const { return m_height; }

protected:
    [[nodiscard]] BaseLine& line() const { return *m_line; }
    [[nodiscard]] bool isCurrent() const;
    void setHeight(float height) { m_height = height; }

private:
    BaseLine* m_line;
    LineKind m_kind;
    int m_type;
    SlotState m_state;
    float m_height = 0;
    float m_movingX = 0;
    bool m_moving = false;
};

/// The order of the slots in a line.
[[nodiscard]] bool compareSlots(const BaseLineSlot* a, const BaseLineSlot* b);
