#pragma once

/// Which tutorials the player still needs, and the early failures that bring one back.
struct TutorialState {
    bool needTapTutorial = true;
    bool needSwipeTutorial = true;
    bool needCoinTutorial = true;
    int lowTapFailCount = 0;
    int lowSwipeFailCount = 0;
    int lowCoinFailCount = 0;
    /// The swipes that this run's tutorial still waits for. Not saved.
    int tutorialCounter = 0;

    /// Decides which tutorials the coming run has.
    void prepareRun(bool tutorialsEnabled, bool failedLastRhythmTutorial);

    void load();
    /// Also flushes.
    void save() const;
};
