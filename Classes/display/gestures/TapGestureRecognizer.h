#pragma once

#include "display/gestures/GestureRecognizer.h"

/// Reports a touch that is lifted close to where it began.
class TapGestureRecognizer : public GestureRecognizer {
public:
    [[nodiscard]] static TapGestureRecognizer* create() { return engine::make<TapGestureRecognizer>(); }

protected:
    bool onTouchBegan(const engine::Touch& touch, engine::Event& event) override;
    /// Does nothing: a press that wanders off and comes back is still a tap.
    void onTouchMoved(const engine::Touch& /*touch*/, engine::Event& /*event*/) override {}
    void onTouchEnded(const engine::Touch& touch, engine::Event& event) override;

private:
    engine::Vec2 m_pressLocation;
    float m_pressTime = 0.f;
};
