#include "BenchedGame.h"

#include "AppScene.h"
#include "GameApplication.h"
#include "Measuring.h"
#include "apps/common/ProcessMemory.h"
#include "engine/storage/KeyValueStore.h"
#include "upgrade/SaveManager.h"

namespace bench {

namespace {

// A fixed start, so that the date is the same in each run.
constexpr std::chrono::seconds START_TIME{1'700'000'000};

/// The game's own time: its timers then fire after as many frames on any machine, however fast it plays them.
std::chrono::milliseconds gameTime()
{
    // Before there is a scene the clock counts as 0, which gives START_TIME itself. At 1.5 seconds
    // the result is 1500 ms later.
    const double seconds = AppScene::instance ? AppScene::instance->getClock() : 0.0;
    return START_TIME + std::chrono::milliseconds(std::llround(seconds * 1000));
}

} // namespace

BenchedGame::BenchedGame()
{
    runHeadless();
    ProcessMemory::returnLargeBlocks(); // As the hosts do.
    // Made here and not in the initialiser list, so that the two steps above come first. As the
    // last member it is destroyed before the platform and the data folder.
    m_engine.emplace(engine::EngineSettings{BRACKENFOLD_ASSET_FOLDER, m_data.path(), engine::PixelSize{640, 960}});
}

void BenchedGame::saveSeasonedPlayer()
{
    engine::KeyValueStore& store = engine::storage();
    for (const char* key : {"needTapTutorial", "needSwipeTutorial", "needCoinTutorial"})
        SaveManager::write(store, key, 0);
    SaveManager::write(store, "launches", 3);
    SaveManager::write(store, "best_score", 20);
    SaveManager::write(store, "collectablesItemSpawnedCount", 1);
    // One entry for each of the three potions, each closed by a bar.
    SaveManager::write(store, "potions", "2*1|2*1|2*1|");
}

void BenchedGame::forgetRecords()
{
    m_platform.java.resourceEvents = {};
    m_platform.java.progressEvents = {};
    m_platform.java.customEvents = {};
    m_platform.social.permissionRequests = {};
    m_platform.social.graphRequests = {};
    m_platform.social.shares = {};
    m_platform.social.invitationLinks = {};
    m_platform.share.requests = {};
    m_platform.analytics.events = {};
}

void BenchedGame::launch()
{
    m_engine->launch(std::make_unique<GameApplication>(
        GameEnvironment{.services = m_platform.services(), .clock = gameTime, .randomSeed = 1}));
}

} // namespace bench
