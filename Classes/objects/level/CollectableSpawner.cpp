#include "objects/level/CollectableSpawner.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/level/CollectableDraw.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

namespace {

constexpr MinMaxData USUAL_DELAY{2.4f, 10};
constexpr float COIN_TUTORIAL_DELAY = 5;
constexpr MinMaxData FIRST_LUCKY_DELAY{7, 14};
/// After this many kinds other than coins, a run offers only coins.
constexpr std::size_t MAX_PRIZE_KINDS = 2;

constexpr const char* SPAWNED_KEY = "collectablesSpawnedCount";
constexpr const char* SPAWNED_ON_LUCK_KEY = "collectablesSpawnedOnLuck";

bool isLucky()
{
    return PotionsMenu::instance->potionIsActive(PotionType::Luck);
}

/// The player's first luck potion ever is made to pay off.
bool isFirstLuckySpawn()
{
    return isLucky() && SaveManager::instance->getInt(SPAWNED_ON_LUCK_KEY) == 0;
}

CollectableType drawKind()
{
    const CollectablesConfig& config = GameConfig::getInstance()->collectables();
    const bool itemsWanted = !AchievementMenu::instance->hasCompletedCollectablesAchievement(LevelScene::lastGameSkin);
    return drawCollectableType(isLucky() ? config.luckWeights : config.weights, isLucky(), itemsWanted,
                               GameUtils::random());
}

} // namespace

void CollectableSpawner::update(float step)
{
    m_collectableTimer -= step;
    if (m_collectableTimer <= 0 && canSpawnCollectable(false))
        spawnCollectable();
}

void CollectableSpawner::setNextCollectableTime()
{
    if (isFirstLuckySpawn())
        m_collectableTimer = FIRST_LUCKY_DELAY.getValue();
    else if (AppScene::instance->tutorial.needCoinTutorial)
        m_collectableTimer = COIN_TUTORIAL_DELAY;
    else
        m_collectableTimer = USUAL_DELAY.getValue();
}

bool CollectableSpawner::canSpawnCollectable(bool force) const
{
    const bool shaftIsClear = !m_level.has(GameObjectType::Obstacle) && !m_level.has(GameObjectType::ObstacleWarning);
    return !m_level.sheep->isDead() && !CollectableObject::instance && !AppScene::instance->tutorial.needTapTutorial &&
           (force || shaftIsClear) && !RhytmTutorial::instance;
}

void CollectableSpawner::spawnCollectable()
{
    CollectableType kind = drawKind();
    setNextCollectableTime();

    SaveManager& saves = *SaveManager::instance;
    if (isFirstLuckySpawn())
        kind = CollectableType::ShieldPotion;
    else if (saves.increment(SPAWNED_KEY) == 1)
        kind = CollectableType::Coin;
    if (hasSpawnedEnoughPrizes())
        kind = CollectableType::Coin;

    m_level.createObject<CollectableObject>(kind);
    m_spawnedCollectableKinds.insert(kind);
    if (isLucky())
        saves.increment(SPAWNED_ON_LUCK_KEY);
}

bool CollectableSpawner::hasSpawnedEnoughPrizes() const
{
    return m_spawnedCollectableKinds.size() - m_spawnedCollectableKinds.count(CollectableType::Coin) >= MAX_PRIZE_KINDS;
}
