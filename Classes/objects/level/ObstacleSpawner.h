#pragma once

#include "objects/character/SheepSwipeDirection.h"

#include <deque>

class LevelScene;

/// Decides when the next obstacle warning appears, and on which side. Warnings come in quick series with a
/// breather between them, and the series grow longer as the run goes on. The rhythm tutorial scripts the first.
class ObstacleSpawner {
public:
    explicit ObstacleSpawner(LevelScene& level) : m_level(level) {}

    /// `first` starts afresh with a single warning, as at the start of a run and after a revive.
    void setNextObstacleTime(bool first);
    void checkObstacleSpawn(float step);
    /// How many warnings this level has made, revives included.
    [[nodiscard]] int getWarningsSpawned() const { return m_warningsSpawned; }

private:
    [[nodiscard]] float drawDelay(bool first) const;
    [[nodiscard]] int drawSeriesLength() const;
    void queueTutorialSides();
    void queueRandomSides();
    [[nodiscard]] bool isDangerRising() const;
    [[nodiscard]] bool isTimerRunning() const;
    [[nodiscard]] bool canSpawnWarning() const;
    void spawnWarning();

    LevelScene& m_level;
    float m_obstacleTimer = -1;
    int m_seriesLeft = 0; ///< Warnings of this series after the next one.
    int m_warningsSpawned = 0;
    std::deque<SheepSwipeDirection> m_pendingWarningSides;
};
