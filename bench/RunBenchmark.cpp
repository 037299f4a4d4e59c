// What a frame of a busy run costs: a minute of scripted play with all three potions, from the first tap on.

#include "BenchedGame.h"
#include "Measuring.h"
#include "engine/render/Renderer.h"
#include "objects/character/SheepObject.h"
#include "support/ScriptedPlayer.h"

#include <GLES2/gl2.h>

#include <numeric>

using engine::Engine;

namespace {

constexpr int MEASURED_FRAMES = 60 * 60;
constexpr int MAX_FRAMES_TO_START = 30 * 60;

// False as well before the sheep exists and until its jumps pass 1, so the same test ends the
// warm-up and guards the measured run.
bool isPlaying()
{
    return SheepObject::instance && SheepObject::instance->jumps > 1 && !SheepObject::instance->isDead();
}

} // namespace

int main()
{
    bench::BenchedGame game;
    game.saveSeasonedPlayer();
    game.launch();

    ScriptedPlayer player;
    const auto playFrame = [&] {
        player.act();
        Engine::current().step(bench::FRAME_SECONDS);
    };
    // These frames are not measured. If the cap is reached without play, the loop below never
    // starts and the check after it fails the benchmark.
    for (int frame = 0; frame < MAX_FRAMES_TO_START && !isPlaying(); ++frame)
        playFrame();

    std::vector<double> drawCalls;
    std::vector<double> cpuTimes;
    std::vector<double> frameTimes;
    while (isPlaying() && std::ssize(cpuTimes) < MEASURED_FRAMES) {
        const double time = bench::millisecondsOf(playFrame);
        frameTimes.push_back(time + bench::millisecondsOf(glFinish)); // The driver draws on after the frame returns.
        const engine::FrameStats& stats = engine::renderer().getStats();
        drawCalls.push_back(stats.drawCalls);
        // The driver's time is in seconds, the rest in milliseconds: 5 ms with 0.002 s in the
        // driver leaves 3 ms.
        cpuTimes.push_back(time - 1000 * stats.driverSeconds);
    }
    // Past this check the loop has ended on its count, so there are 3600 samples and the
    // percentiles never meet an empty list.
    if (!isPlaying()) {
        std::fputs("The scripted run did not last its minute\n", stderr);
        return EXIT_FAILURE;
    }

    bench::report("draw_calls_run", bench::percentile(drawCalls, 100));
    bench::report("draw_calls_run_median", bench::percentile(drawCalls, 50));
    bench::report("frame_cpu_median_ms", bench::percentile(cpuTimes, 50));
    bench::report("frame_cpu_p99_ms", bench::percentile(cpuTimes, 99));
    // The mean over all measured frames, glFinish included: 3600 frames in 36000 ms make 100.
    bench::report("fps_software_gl",
                  1000 * MEASURED_FRAMES / std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0));
}
