#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "objects/character/SheepSwipeDirection.h"

#include <string>

namespace engine {
class RenderTexture;
}
class Obstacle;
class SheepObject;

/// The texts by which a run's end is reported.
namespace DeathText {
inline constexpr const char* OBSTACLE = "Swipe - obstacle hit";
inline constexpr const char* TOO_HIGH = "Jump - too high";
inline constexpr const char* TOO_LOW = "Jump - too low";
inline constexpr const char* RESTART = "Etc - restart";
} // namespace DeathText

/// Stages a character's death. Hit by an obstacle, it ricochets between the walls in deepening slow motion; at the
/// top edge it is knocked down into the path of the end animation's rock; at the bottom it simply drops away.
/// The first two end in a photo for the result screen.
class SheepDeath {
public:
    explicit SheepDeath(SheepObject& sheep) : m_sheep(sheep) {}

    void hitCeiling();
    void fallOut();
    void hitObstacle(SheepSwipeDirection side, const Obstacle* obstacle);
    void playDeathSlomo();
    void onRevive();

    /// Whether the flight to the end animation, or nothing at all, moves the character.
    [[nodiscard]] bool isCarried() const;
    void followFlight(float dt, engine::Vec2 movement);
    void handOverWhenSettled();
    void bounceOffWalls();

    [[nodiscard]] bool isSlomoPending() const { return m_slomoPending; }
    [[nodiscard]] engine::Ref<engine::RenderTexture> takeRenderTexture() { return std::move(m_screenshot); }

    int deadWallHits = 0;

private:
    void leaveScreen(const char* text, engine::Vec2 speed, float gravity);
    void calcWallJump(SheepSwipeDirection side);
    void rebound(float direction);
    void launch(float direction);
    void playObstacleHitAnimation();
    void flyToEndAnimation();
    void takeScreenshot();
    void onPreviewMade();

    SheepObject& m_sheep;
    bool m_slomoPending = false;
    bool m_handedToEnd = false;
    float m_bounceSpeed = 0;
    float m_maxSpeed = 0;
    engine::Vec2 m_flightDirection;
    engine::Ref<engine::RenderTexture> m_screenshot;
};
