#pragma once

#include "engine/core/Geometry.h"
#include "objects/character/SheepSwipeDirection.h"

class SheepObject;

/// Plays runs with one finger. It watches the game's objects where a person would watch the screen, but changes
/// nothing except through touches sent to the engine's dispatcher. It needs no test framework and draws no random
/// numbers, so the benchmarks use it too and the same seed gives the same run:
///
///     ScriptedPlayer player;
///     while (...) {
///         player.act();
///         engine.step(1.f / 60);
///     }
///
/// It starts a run from the main menu, follows the tutorials and waits out pauses. It leaves other screens alone.
class ScriptedPlayer {
public:
    enum class Style {
        Careful,  ///< Keeps to the middle, dodges every obstacle and goes for collectables.
        Idle,     ///< Makes the first tap of a run and then none, and so dies low.
        Frantic,  ///< Taps as fast as it can, and so dies high.
        WrongWay, ///< Swipes away from the safe wall, and so dies on the obstacle.
    };

    explicit ScriptedPlayer(Style firstStyle = Style::Careful) : style(firstStyle) {}

    /// Call it once before every frame.
    void act();
    /// Whether its finger is on the screen, in the middle of a swipe.
    [[nodiscard]] bool isTouching() const { return m_strokeSide != SheepSwipeDirection::None; }

    Style style;
    bool collects = true;

private:
    void play(const SheepObject& sheep);
    void keepRhythm(const SheepObject& sheep);
    void tap(engine::Vec2 place);
    void beginStroke(SheepSwipeDirection side);
    void continueStroke();

    SheepSwipeDirection m_strokeSide = SheepSwipeDirection::None;
    int m_strokeMoves = 0;
    int m_restFrames = 0;
};
