#pragma once

#include "objects/GameObject.h"
#include "objects/character/SheepSwipeDirection.h"

class ObstacleWarning;

/// The ledge that rushes up the shaft from the wall opposite its safe side. There is no collision test: as it
/// passes the character it kills, unless a swipe has made it safe.
class Obstacle : public GameObject {
public:
    static constexpr GameObjectType TYPE = GameObjectType::Obstacle;
    /// How many are alive.
    static inline int currentCount = 0;

    Obstacle(SheepSwipeDirection side, ObstacleWarning* warning);
    ~Obstacle() override { --currentCount; }

    void update(float dt) override;
    void onObjectDestroy(GameObject* object) override;

    /// Starts to rise without waiting any longer.
    void move();
    void makeSafe() { m_safe = true; }

    /// The safe side.
    [[nodiscard]] SheepSwipeDirection getSide() const { return m_side; }
    [[nodiscard]] bool isSafe() const { return m_safe; }
    [[nodiscard]] bool isMoving() const { return m_delay <= 0; }
    /// Which of the season's two pictures it shows.
    [[nodiscard]] int getVariant() const { return m_variant; }

    // It is lowered a little for the death's photo.
    void onBeforeScreenshotTaken();
    void onAfterScreenshotTaken() { setPos(m_savedPosition); }

private:
    void testKill();

    SheepSwipeDirection m_side;
    ObstacleWarning* m_warning;
    int m_variant;
    float m_delay;
    bool m_safe = false;
    bool m_passed = false;
    engine::Vec2 m_savedPosition;
};
