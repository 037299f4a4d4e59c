#pragma once

#include "objects/GameObject.h"
#include "objects/character/SheepSwipeDirection.h"

class Obstacle;

/// The arrow that points to the safe wall. It waits for a few more jumps, or for the swipe that answers it, and
/// then releases its obstacle; it goes when that starts to rise.
class ObstacleWarning : public GameObject {
public:
    static constexpr GameObjectType TYPE = GameObjectType::ObstacleWarning;
    /// How many warnings this run has had.
    static inline int obstaclesSpawned = 0;
    /// How many are alive.
    static inline int currentCount = 0;

    explicit ObstacleWarning(SheepSwipeDirection side);
    ~ObstacleWarning() override { --currentCount; }

    void update(float dt) override;
    void onObjectDestroy(GameObject* object) override;

    /// Releases the obstacle, once.
    void spawnObstacle();
    void makeSafe();
    /// The jump of a swipe that began before the warning could be seen does not count against it.
    void forgiveSwipe() { ++m_jumpBase; }

    [[nodiscard]] SheepSwipeDirection getSide() const { return m_side; }
    [[nodiscard]] bool isSafe() const { return m_safe; }
    [[nodiscard]] bool isReleased() const { return m_released; }
    [[nodiscard]] float getAge() const { return m_age; }

private:
    void spawnLight();
    void checkTutorial();

    SheepSwipeDirection m_side;
    Obstacle* m_obstacle = nullptr;
    int m_jumpBase;
    int m_jumpsToWait;
    float m_age = 0;
    float m_lightDelay = 0.001f;
    bool m_safe = false;
    bool m_released = false;
    bool m_tutorialHandled = false;
};
