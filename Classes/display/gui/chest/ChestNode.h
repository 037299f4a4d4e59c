#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "engine/scene/Node.h"

#include <functional>
#include <span>

class AnimatedNode;
class GameScene;

/// The chest itself, with the light behind it. Its animation waits, rattles when pressed, throws out stand-ins for the
/// cards and then stands open; this class knows that animation's frames.
class ChestNode final : public engine::Node {
public:
    ChestNode(GameScene& screen, std::function<void()> onPress);

    void update(float dt) override;

    /// Makes it a closed, still chest of a type that holds these cards.
    void reset(ChestType type, std::span<const ChestType> cards);
    /// The light flares; when it has died down a closed chest starts calling for a tap.
    void showLight();
    /// Returns false when it is open, or opening, already.
    bool open();
    /// Jumps to the moment when all cards have flown out.
    void skipOpening();
    [[nodiscard]] bool hasFinishedOpening() const;
    /// Whether a card has all but reached its place.
    [[nodiscard]] bool hasThrownCard(int index) const;
    /// From the chest.
    [[nodiscard]] engine::Vec2 getCardPlace(int index) const;
    void hideStandIn(int index);
    void standOpen();

private:
    void playChestOpenAnimation();

    AnimatedNode* m_light;
    AnimatedNode* m_chest;
    ChestType m_type = ChestType::Wooden;
    bool m_opened = false;
};
