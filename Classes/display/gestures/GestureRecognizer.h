#pragma once

#include "engine/scene/Layer.h"

#include <functional>

/// A press and release without movement.
struct TapGesture {
    engine::Vec2 location; ///< Where the finger came down.
};

/// A layer that watches every touch on the screen, without hiding it from anyone, and makes gestures of them.
class GestureRecognizer : public engine::Layer {
public:
    using Target = std::function<void(const TapGesture&)>;

    GestureRecognizer();

    void setTarget(Target target) { m_target = std::move(target); }

    /// Whether the touch that completes a gesture is kept from the listeners below.
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouches = cancels; }
    [[nodiscard]] bool getCancelsTouchesInView() const { return m_cancelsTouches; }

protected:
    /// Returns whether the recogniser wants the touch's moves and its end.
    virtual bool onTouchBegan(const engine::Touch& touch, engine::Event& event) = 0;
    virtual void onTouchMoved(const engine::Touch& touch, engine::Event& event) = 0;
    virtual void onTouchEnded(const engine::Touch& touch, engine::Event& event) = 0;

    void onEnter() override;

    void gestureRecognized(const TapGesture& gesture) const;
    [[nodiscard]] bool isPositionBetweenBounds(engine::Vec2 point) const { return m_bounds.contains(point); }
    [[nodiscard]] static float distanceBetweenPoints(engine::Vec2 a, engine::Vec2 b) { return a.distanceTo(b); }
    static void stopTouchesPropagation(engine::Event& event) { event.stopPropagation(); }

    /// The root scene's clock, which stands still while the game does.
    [[nodiscard]] static float now();

    [[nodiscard]] bool isRecognizing() const { return m_recognizing; }
    void setRecognizing(bool recognizing) { m_recognizing = recognizing; }

private:
    engine::Rect m_bounds;
    Target m_target;
    bool m_recognizing = false;
    bool m_cancelsTouches = false;
};
