#pragma once

#include "engine/core/Geometry.h"

struct CollectData;

/// A game object that the level hands the taps and the drags that come near it.
class Collectable {
public:
    virtual ~Collectable() = default;

    virtual void collect(const CollectData& data) = 0;
    [[nodiscard]] virtual float collectRadius() const = 0;

    engine::Vec2 catchOffset; ///< From the object's position to the centre of its reach.
};
