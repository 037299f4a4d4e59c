#pragma once

#include "objects/GameObject.h"

/// A seasonal item from the last run: it hops up from the bottom of the main menu, waits a moment, and flies into the
/// achievements button, which blinks.
class CollectableMenuIndicator final : public GameObject {
public:
    /// The delay is in seconds.
    explicit CollectableMenuIndicator(float delay);

    void update(float dt) override;

private:
    void onSpawnFinished();
    void onMenuFinished();

    float m_scale = 1.f;
    float m_alpha = 1.f;
};
