#pragma once

#include "support/RunFixture.h"

class GameScene;

/// The game of a player who needs no tutorial and sees no login reminder, with the steps from screen to screen.
/// The window is the small one, which boots fastest.
class ScreenFixture : public RunFixture {
public:
    ScreenFixture();

    /// Shows a managed screen and waits until it has settled and takes the back key.
    void open(GameScene* screen);
    /// Opens a run unless one is going, gives it this many more points, and falls out of it into the result screen.
    void fallWithScore(int points);
    /// Skips the revive offer and waits until the buttons are in place. No coin has set off yet.
    void skipToButtons();
    /// Waits until the atlases have been reloaded after a run.
    void waitForReload();

    /// Saves a screenshot named for the window's size, and fails for any label or button that leaves the screen or
    /// overlaps another.
    void inspect(const std::string& name);
};
