#pragma once

#include "objects/collectables/CollectableType.h"

#include <set>

class LevelScene;

/// Decides when the next collectable rises and what it is. They come one at a time, and never among obstacles.
class CollectableSpawner {
public:
    explicit CollectableSpawner(LevelScene& level) : m_level(level) {}

    void update(float step);
    void setNextCollectableTime();
    /// With `force`, obstacles and warnings are no hindrance.
    [[nodiscard]] bool canSpawnCollectable(bool force) const;

private:
    void spawnCollectable();
    [[nodiscard]] bool hasSpawnedEnoughPrizes() const;

    LevelScene& m_level;
    float m_collectableTimer = -1;
    std::set<CollectableType> m_spawnedCollectableKinds;
};
