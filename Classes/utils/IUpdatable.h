#pragma once

/// Something that its owner advances once a frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// Advances by `dt` seconds.
    virtual void update(float dt) = 0;
};
