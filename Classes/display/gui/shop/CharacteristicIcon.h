#pragma once

#include "engine/scene/Node.h"

/// A button that pictures one trait of a character. Pressing it shows a description, which slowly fades.
class CharacteristicIcon final : public engine::Node {
public:
    enum class Trait { Chaos, Hardness, HighJumps, LowJumps, Stability, Heavy, Light };

    static CharacteristicIcon* create(Trait trait);
    explicit CharacteristicIcon(Trait trait);

    void update(float dt) override;

private:
    void showDescription();

    engine::Node* m_bubble = nullptr;
    float m_bubbleAlpha = 0;
};
