#pragma once

#include "display/gestures/CollectData.h"
#include "display/gestures/GestureRecognizer.h"

#include <optional>

/// Follows one dragging finger: how far it has gone sideways, to which side, and where it is heading. Travel and
/// side are one move behind the finger. The root scene takes a sample every frame while a drag is tracked.
class SpeedGestureRecognizer : public GestureRecognizer {
public:
    static inline SpeedGestureRecognizer* instance = nullptr;

    [[nodiscard]] static SpeedGestureRecognizer* create() { return engine::make<SpeedGestureRecognizer>(); }
    SpeedGestureRecognizer();
    ~SpeedGestureRecognizer() override;

    /// False once the finger lifts or a second one comes down.
    [[nodiscard]] bool isTracking() const { return m_tracking && isRecognizing(); }
    [[nodiscard]] CollectData getSample() const;

    /// Whether the drag is far enough from its start right now, and whether it has been at any time.
    [[nodiscard]] bool testActivation() const;
    [[nodiscard]] bool isActivated() const { return m_activated; }
    void stopRecognizing();

    /// How much farther than its own radius a collectable can be from the finger and still be picked.
    [[nodiscard]] float getCollectRadius() const { return 50.f; }
    [[nodiscard]] float getTravel() const { return m_travel; }
    /// +1 right of the start, otherwise -1.
    [[nodiscard]] int getSide() const { return m_side; }
    /// Smoothed degrees: 0 is up, 90 is right.
    [[nodiscard]] float getHeading() const { return m_heading; }
    [[nodiscard]] int getGestureId() const { return m_gestureId; }
    [[nodiscard]] int getMoveCount() const { return m_moveCount; }
    [[nodiscard]] engine::Vec2 getStartLocation() const { return m_startLocation; }
    [[nodiscard]] engine::Vec2 getPreviousLocation() const { return m_previousLocation; }
    [[nodiscard]] engine::Vec2 getCurrentLocation() const { return m_currentLocation; }
    /// When the last drag ended, on the root scene's clock.
    [[nodiscard]] float getStopTime() const { return m_stopTime; }

protected:
    bool onTouchBegan(const engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(const engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(const engine::Touch& touch, engine::Event& event) override;

private:
    void startTracking(const engine::Touch& touch);
    void steerHeading();

    std::optional<int> m_touchId;
    engine::Vec2 m_startLocation;
    engine::Vec2 m_previousLocation;
    engine::Vec2 m_currentLocation;
    float m_travel = 0.f;
    float m_heading = 0.f;
    float m_stopTime = 0.f;
    int m_side = -1;
    int m_gestureId = 0;
    int m_moveCount = 0;
    bool m_tracking = false;
    bool m_activated = false;
};
