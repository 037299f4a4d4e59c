// What a frame of a busy run costs: a minute of scripted play with all three potions, from the first tap on.

#include "GameApplication.h"
#include "LevelScene.h"
#include "Measuring.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"
#include "objects/character/SheepObject.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedPlayer.h"
#include "support/TemporaryFolder.h"
#include "upgrade/SaveManager.h"

#include <GLES2/gl2.h>

using engine::Engine;

namespace {

constexpr float FRAME_SECONDS = 1.f / 60;
constexpr int MEASURED_FRAMES = 60 * 60;
constexpr int MAX_FRAMES_TO_START = 30 * 60;

void saveSeasonedPlayer(const std::filesystem::path& folder)
{
    engine::KeyValueStore store(folder);
    for (const char* key : {"needTapTutorial", "needSwipeTutorial", "needCoinTutorial"})
        SaveManager::write(store, key, 0);
    SaveManager::write(store, "launches", 3);
    SaveManager::write(store, "best_score", 20);
    SaveManager::write(store, "collectablesItemSpawnedCount", 1);
    SaveManager::write(store, "potions", "2*1|2*1|2*1|");
}

bool isPlaying()
{
    return SheepObject::instance && SheepObject::instance->jumps > 1 && !SheepObject::instance->isDead();
}

} // namespace

int main()
{
    bench::runHeadless();
    const TemporaryFolder data;
    saveSeasonedPlayer(data.path());
    RecordingPlatform platform;
    Engine engine({BRACKENFOLD_ASSET_FOLDER, data.path(), engine::PixelSize{640, 960}});
    engine.launch(std::make_unique<GameApplication>(GameEnvironment{.services = platform.services(), .randomSeed = 1}));

    ScriptedPlayer player;
    const auto playFrame = [&] {
        player.act();
        engine.step(FRAME_SECONDS);
    };
    for (int frame = 0; frame < MAX_FRAMES_TO_START && !isPlaying(); ++frame)
        playFrame();

    std::vector<double> drawCalls;
    std::vector<double> cpuTimes;
    while (isPlaying() && std::ssize(cpuTimes) < MEASURED_FRAMES) {
        glFinish(); // Or the driver would catch up on earlier frames in the middle of this one.
        const double time = bench::millisecondsOf(playFrame);
        const engine::FrameStats& stats = engine::renderer().getStats();
        drawCalls.push_back(stats.drawCalls);
        cpuTimes.push_back(time - 1000 * stats.driverSeconds);
    }
    if (!isPlaying()) {
        std::fputs("The scripted run did not last its minute\n", stderr);
        return EXIT_FAILURE;
    }

    bench::report("draw_calls_run", bench::percentile(drawCalls, 100));
    bench::report("draw_calls_run_median", bench::percentile(drawCalls, 50));
    bench::report("frame_cpu_median_ms", bench::percentile(cpuTimes, 50));
    bench::report("frame_cpu_p99_ms", bench::percentile(cpuTimes, 99));
}
