#pragma once

#include "engine/core/Geometry.h"

class Chance;
class SoakFixture;

/// A player without a plan, who presses whatever there is, at any moment and with any number of fingers, and now and
/// then plays a stretch of a run well.
class RandomPlayer {
public:
    explicit RandomPlayer(SoakFixture& game);

    /// One gesture and the pause after it.
    void makeMove();

private:
    void tapButton();
    void tapPicture();
    void tapAnywhere();
    void hammer();
    void swipe();
    void pressTwoButtons();
    void holdButton();
    void pressBack();
    void type();
    void wait();
    void playRun();

    void tapAt(engine::Vec2 point, int finger = 0);
    [[nodiscard]] engine::Vec2 anywhere();
    /// The middle of a showing node of that class; anywhere when there is none.
    template <typename T>
    [[nodiscard]] engine::Vec2 somewhereOn();

    SoakFixture& m_game;
    Chance& m_chance;
};
