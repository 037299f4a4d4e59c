#pragma once

#include "engine/scene/Node.h"

/// "New best score!" with fireworks. It is empty until it has been armed and its short wait has run out.
class BestScoreBanner final : public engine::Node {
public:
    /// Where the ribbon appears; the node itself stays at the screen's origin.
    void setRibbonPosition(engine::Vec2 position) { m_ribbonPosition = position; }
    void arm();
    /// The wait runs only while this is called.
    void update(float dt) override;

private:
    void celebrate();

    engine::Vec2 m_ribbonPosition;
    float m_wait = -1.f;
};
