#include "objects/level/ObstacleSpawner.h"

#include "LevelScene.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleWarning.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DELAY_INSIDE_SERIES = 0.15f;
constexpr MinMaxData DELAY_BETWEEN_SERIES{0.85f, 2.5f};
constexpr float TUTORIAL_FIRST_DELAY_FACTOR = 0.3f;
/// The pause after this many warnings is doubled: it is where the tutorial's script ends.
constexpr int WARNINGS_BEFORE_BREATHER = 3;
constexpr int JUMPS_BEFORE_FIRST_WARNING = 3;

SheepSwipeDirection drawSide()
{
    return GameUtils::random() >= 0.5f ? SheepSwipeDirection::Left : SheepSwipeDirection::Right;
}

bool isTutorialSeries()
{
    return RhytmTutorial::instance && ObstacleWarning::obstaclesSpawned == 0;
}

} // namespace

void ObstacleSpawner::setNextObstacleTime(bool first)
{
    m_obstacleTimer = drawDelay(first);
    if (!first && m_seriesLeft > 0) {
        --m_seriesLeft;
        return;
    }

    m_seriesLeft = first ? 0 : drawSeriesLength();
    if (isTutorialSeries())
        queueTutorialSides();
    else
        queueRandomSides();
}

float ObstacleSpawner::drawDelay(bool first) const
{
    float delay = 0;
    if (first)
        delay = GameConfig::getInstance()->sheep().firstSwipeTime.getValue();
    else
        delay = m_seriesLeft > 0 ? DELAY_INSIDE_SERIES : DELAY_BETWEEN_SERIES.getValue();

    if (first && isTutorialSeries())
        delay *= TUTORIAL_FIRST_DELAY_FACTOR;
    if (ObstacleWarning::obstaclesSpawned == WARNINGS_BEFORE_BREATHER)
        delay *= 2;
    return delay;
}

int ObstacleSpawner::drawSeriesLength() const
{
    const MinMaxData range = GameConfig::getInstance()->getTimeMinMaxData(m_level.getDifficultyTime());
    return static_cast<int>(std::lround(range.getValue()));
}

void ObstacleSpawner::queueTutorialSides()
{
    if (!m_pendingWarningSides.empty())
        return;
    for (const SlomoConfigData& row : GameConfig::getInstance()->tutorial().swipeRows)
        m_pendingWarningSides.push_back(row.type == "swipe_left" ? SheepSwipeDirection::Left
                                                                 : SheepSwipeDirection::Right);
    m_seriesLeft = static_cast<int>(m_pendingWarningSides.size()) - 1;
}

void ObstacleSpawner::queueRandomSides()
{
    m_pendingWarningSides.clear();
    for (int i = 0; i <= m_seriesLeft; ++i)
        m_pendingWarningSides.push_back(drawSide());
}

void ObstacleSpawner::checkObstacleSpawn(float step)
{
    if (isTimerRunning())
        m_obstacleTimer -= step;
    if (m_obstacleTimer <= 0 && canSpawnWarning())
        spawnWarning();
}

bool ObstacleSpawner::isDangerRising() const
{
    return std::ranges::any_of(m_level.all<Obstacle>(),
                               [](const Obstacle* obstacle) { return obstacle->isMoving() && !obstacle->isSafe(); });
}

bool ObstacleSpawner::isTimerRunning() const
{
    const auto& swipeRows = GameConfig::getInstance()->tutorial().swipeRows;
    if (RhytmTutorial::instance && !swipeRows.empty())
        return swipeRows.front().jumpCount < m_level.sheep->jumps;
    return !isDangerRising() && !m_level.has(GameObjectType::ObstacleWarning);
}

bool ObstacleSpawner::canSpawnWarning() const
{
    const SheepObject& sheep = *m_level.sheep;
    return !sheep.isDead() && sheep.jumps >= JUMPS_BEFORE_FIRST_WARNING && !sheep.idleSwipe &&
           !m_level.has(GameObjectType::ObstacleWarning) && !CollectableObject::instance && !isDangerRising();
}

void ObstacleSpawner::spawnWarning()
{
    // A tutorial without swipe rows queues no side.
    if (m_pendingWarningSides.empty())
        m_pendingWarningSides.push_back(drawSide());
    m_level.createObject<ObstacleWarning>(m_pendingWarningSides.front());
    m_pendingWarningSides.pop_front();
    setNextObstacleTime(false);
    ++m_warningsSpawned;
}
