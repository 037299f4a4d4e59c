// The native methods of org.brackenfold.GameActivity. docs/java-host.md describes the class.

#include "GameApplication.h"
#include "apps/common/HttpSocialNetwork.h"
#include "apps/common/ProcessMemory.h"
#include "apps/common/StandInPlugins.h"
#include "apps/common/WindowSize.h"
#include "apps/jni/JniBridge.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"

#include <atomic>
#include <cstdio>

namespace {

// What Java passes to start(), converted to C++ types beforehand so that runGame() handles no Java
// strings.
struct StartArguments {
    engine::EngineSettings engine;
    std::string serviceUrl;
    std::string socialUrl;
};

void writeLogLine(std::string_view line)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// A window of 80x960 is refused, as 80 is below the shortest side. start() passes the error's text
// on to Java.
engine::PixelSize playableSize(jint width, jint height)
{
    const engine::PixelSize size{width, height};
    if (!WindowSize::isPlayable(size))
        throw engine::StartupError("a window of " + std::to_string(width) + "x" + std::to_string(height) +
                                   " pixels is not playable, " + WindowSize::rule());
    return size;
}

// Returns when the game has ended. The locals go in reverse order, so the engine is destroyed
// before the plug-ins whose addresses the game was given. The bridge belongs to the caller and
// outlasts them all.
void runGame(JniBridge& bridge, const StartArguments& arguments)
{
    HttpSocialNetwork network(arguments.socialUrl);
    NoSharePlugin share;
    LogAnalytics analytics;

    engine::Engine engine(arguments.engine);
    engine.launch(std::make_unique<GameApplication>(
        GameEnvironment{.services = {&bridge, &network, &share, &analytics}, .serviceAddress = arguments.serviceUrl}));
    engine.run();
}

// ThrowNew only marks the exception as pending; Java sees it once the native method returns. If
// the class is not found, FindClass leaves an exception of its own pending instead.
void throwInJava(JNIEnv& env, const char* message)
{
    if (jclass type = env.FindClass("java/lang/IllegalStateException"))
        env.ThrowNew(type, message);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_brackenfold_GameActivity_start(JNIEnv* env, jclass activity, jstring assetFolder,
                                                               jstring dataFolder, jint width, jint height,
                                                               jstring serviceUrl, jstring socialUrl)
{
    // Shared by all calls, on whatever thread. Testing and setting are one step, so two calls at
    // once cannot both get through.
    static std::atomic_flag running;
    if (running.test_and_set()) {
        throwInJava(*env, "The game is running already");
        // Leaves the flag alone, as it belongs to the game that is running.
        return;
    }

    // A C++ exception must not unwind into the virtual machine.
    try {
        engine::setDiagnostics({.onLog = writeLogLine});
        ProcessMemory::returnLargeBlocks();
        // The environment and the class reference are good only for this call and this thread, and
        // the bridge ends with the block.
        JniBridge bridge(*env, activity);
        // The arguments are converted before runGame() is entered, so an unplayable size throws
        // before any engine exists.
        runGame(bridge,
                {.engine = {fromJava(*env, assetFolder), fromJava(*env, dataFolder), playableSize(width, height)},
                 .serviceUrl = fromJava(*env, serviceUrl),
                 .socialUrl = fromJava(*env, socialUrl)});
    } catch (const std::exception& error) {
        throwInJava(*env, error.what());
    }
    // Reached after a failure as well, so that Java may call start() again.
    running.clear();
}

// Needs neither the environment nor the class, as the listener is kept for the whole process and
// not in a bridge.
JNIEXPORT void JNICALL Java_org_brackenfold_GameActivity_onVideoCompleted(JNIEnv* /*env*/, jclass /*activity*/)
{
    JniBridge::onVideoCompleted();
}

JNIEXPORT void JNICALL Java_org_brackenfold_GameActivity_onVideoFail(JNIEnv* /*env*/, jclass /*activity*/)
{
    JniBridge::onVideoFail();
}

} // extern "C"
