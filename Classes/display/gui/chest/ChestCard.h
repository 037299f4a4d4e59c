#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

class AnimatedNode;

/// A reward card, face down until it is tapped. Its prize is drawn at that moment, and paid once the card has turned.
class ChestCard final : public engine::Node, public IUpdatable {
public:
    static ChestCard* create(int index, ChestType kind);
    ChestCard(int index, ChestType kind);

    void update(float dt) override;

    void onCardPress();
    /// Draws the prize and puts its picture on the card's face.
    void setReward();
    void giveReward();
    /// Takes over from its stand-in in the chest's animation.
    void appear();
    void markCollected() { m_collected = true; }
    void prepareToHide();

    [[nodiscard]] int getIndex() const { return m_index; }
    [[nodiscard]] ChestType getKind() const { return m_kind; }
    [[nodiscard]] const ChestPrize& getPrize() const { return m_prize; }
    [[nodiscard]] bool isCollectable() const { return isCollectableReward(m_prize.reward); }
    [[nodiscard]] bool isTurning() const;
    [[nodiscard]] bool isCollected() const { return m_collected; }

private:
    int m_index;
    ChestType m_kind;
    ChestPrize m_prize;
    AnimatedNode* m_animation;
    /// Tapped, and not paid yet.
    bool m_opening = false;
    bool m_collected = false;
    float m_alpha = 1;
};
