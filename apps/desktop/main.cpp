/*
 * Runs the game on a desktop. main() prepares the process, reads the command line and hands the
 * options to play(), which builds the platform, the engine and the game in that order and stays in
 * the engine's loop until the end. Errors on the way travel as exceptions to main(), which prints
 * them and returns a failure code.
 */
#include "GameApplication.h"
#include "apps/common/ProcessMemory.h"
#include "apps/desktop/DesktopPlatform.h"
#include "apps/desktop/Folders.h"
#include "apps/desktop/Options.h"
#include "apps/desktop/StandardStreams.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// A string_view need not end in a zero, so its length is passed as the precision.
void printLine(std::string_view line)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void play(const Options& options)
{
    if (options.verbose)
        engine::setDiagnostics({.onLog = printLine});

    // The platform comes first because the game uses it to the very end.
    DesktopPlatform platform({.serviceUrl = options.serviceUrl, .socialUrl = options.socialUrl});
    // userData() is asked only when no folder was given, so --data-dir works even without HOME. A
    // missing folder throws before the engine is made.
    engine::Engine engine({.assetFolder = Folders::findAssets(),
                           .writableFolder = options.dataFolder ? *options.dataFolder : Folders::userData(),
                           .windowSize = options.size});
    engine.launch(std::make_unique<GameApplication>(GameEnvironment{.services = platform.services(),
                                                                    .serviceAddress = options.serviceUrl,
                                                                    .fallbackAddress = options.fallbackUrl}));
    engine.run();
}

} // namespace

int main(int argc, char** argv)
{
    StandardStreams::fillClosedOnes();
    ProcessMemory::returnLargeBlocks();
    // A connection or a pipe that closes early is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        // After a request for help or version there are no options: nothing is played, and the
        // exit code is still success.
        if (const std::optional<Options> options = Options::parse(argc, argv))
            play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Goes straight to standard error, so the message appears without --verbose too.
        printLine(std::string("brackenfold: ") + error.what());
        return EXIT_FAILURE;
    }
}
