#pragma once

#include "engine/scene/Node.h"

/// The splash that covers the first atlas load. It stays for a minimum time even when the atlases are in earlier.
class InitialLoadingMenu : public engine::Node {
public:
    [[nodiscard]] static InitialLoadingMenu* create() { return engine::make<InitialLoadingMenu>(); }
    InitialLoadingMenu();

    void update(float dt) override { m_timeLeft -= dt; }

    /// Of the minimum time, in seconds; 0 or less once it is over.
    [[nodiscard]] float getTimeLeft() const { return m_timeLeft; }

private:
    float m_timeLeft = 1.5f;
};
