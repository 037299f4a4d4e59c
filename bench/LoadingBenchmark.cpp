// How long the player waits for the atlases: at start-up, and when the season changes between two runs.

#include "AppScene.h"
#include "BenchedGame.h"
#include "Measuring.h"
#include "display/TextureLoader.h"

using bench::FRAME_SECONDS;
using engine::Engine;

namespace {

constexpr int SEASON_CHANGES = 8;
/// A player sees the main menu before any run, and so before the season can change.
constexpr float MENU_SECONDS = 1.f;

/// Draws frames until the condition holds. A frame counts as at least as long as the display would make it.
double millisecondsUntil(const std::function<bool()>& condition)
{
    double total = 0;
    while (!condition())
        total += std::max(bench::millisecondsOf([] { Engine::current().step(FRAME_SECONDS); }), 1000.0 * FRAME_SECONDS);
    return total;
}

bool atlasesAreIn()
{
    return std::ranges::none_of(AppScene::instance->getChildren(), [](const auto& child) {
        const auto* loader = dynamic_cast<const TextureLoader*>(child.get());
        return loader && !loader->isComplete();
    });
}

bool gameGoesOn()
{
    return !AppScene::instance->isLoading();
}

/// Only changes to a recoloured preset count; the others have less to do.
std::vector<double> timeSeasonChanges()
{
    std::vector<double> times;
    while (std::ssize(times) < SEASON_CHANGES) {
        const Season before = AppScene::instance->getSeason();
        AppScene::instance->changeColors();
        const double time = millisecondsUntil(gameGoesOn);
        if (AppScene::instance->getSeason() != before && TextureLoader::lastPreset->colored)
            times.push_back(time);
    }
    return times;
}

} // namespace

int main()
{
    bench::BenchedGame game;
    const double launch = bench::millisecondsOf([&] { game.launch(); });
    bench::report("startup_load_ms", launch + millisecondsUntil(atlasesAreIn));

    millisecondsUntil(gameGoesOn);
    // The first frames that the game draws cost more than any later one, while the driver prepares for what they
    // show. They belong to the menu that a player looks at first, not to the change of season that follows a run.
    for (int frame = 0; frame < std::lround(MENU_SECONDS / FRAME_SECONDS); ++frame)
        Engine::current().step(FRAME_SECONDS);
    const std::vector<double> changes = timeSeasonChanges();
    bench::report("season_reload_ms", bench::percentile(changes, 50));
    bench::report("season_reload_worst_ms", bench::percentile(changes, 100));
}
