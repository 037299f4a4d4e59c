/*
 * Brings the engine up, runs its frames and takes it down in a fixed order. The constructor checks
 * the folders, builds the services and publishes the engine in currentEngine, through which the
 * free functions at the end reach services and graphics. launch() then expects the application to
 * call createView(), which makes the window and the rest of Graphics. From there run() alternates
 * between window events and step(), which updates, draws and presents. Being in the background and
 * having frames stopped are separate states: the first is announced, the second turns step() into
 * a no-op.
 */
#include "engine/core/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Events.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/core/Window.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Fonts.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

/// While frames are stopped, the loop sleeps in the event queue for this long at a time.
constexpr int IDLE_WAIT_MS = 100;

// Dereferenced unchecked by the free functions, so they may be called only while an engine exists.
Engine* currentEngine = nullptr;

void prepareFolders(const EngineSettings& settings)
{
    std::error_code error;
    if (!std::filesystem::is_directory(settings.assetFolder, error))
        throw StartupError("the asset folder " + settings.assetFolder.string() + " is missing");
    // An existing folder makes this return false without an error, so the error code decides and
    // not the result.
    std::filesystem::create_directories(settings.writableFolder, error);
    if (error)
        throw StartupError("cannot create " + settings.writableFolder.string() + ": " + error.message());
}

} // namespace

struct Engine::Services {
    explicit Services(const EngineSettings& settings)
        : files(settings.assetFolder, settings.writableFolder), storage(files.getWritablePath()), http(scheduler)
    {}

    // Built in this order and destroyed in reverse: storage needs the path from files, and http
    // holds on to nothing built after it, since the scheduler it is given comes earlier.
    Files files;
    Scheduler scheduler;
    Events events;
    Input input;
    KeyValueStore storage;
    HttpClient http;
    std::optional<Audio> audio;
};

/// The window comes first: the others need its context to the end.
struct Engine::Graphics {
    Graphics(const std::string& title, std::optional<PixelSize> size, const GLContextAttributes& attributes)
        : window(title, size, attributes), view(window.getFrameSize())
    {}

    Window window;
    View view;
    Renderer renderer;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    ProgramCache programs;
    Fonts fonts;
};

Engine::Engine(EngineSettings settings) : m_settings(std::move(settings))
{
    // A throw from here on leaves currentEngine untouched, as no destructor runs for an engine
    // whose constructor failed.
    if (currentEngine)
        throw StartupError("the engine is already running");
    prepareFolders(m_settings);
    m_services = std::make_unique<Services>(m_settings);
    // Set only now, so the services' constructors cannot use the free functions and get what they
    // need as arguments.
    currentEngine = this;
}

Engine::~Engine()
{
    // Each of these may still use what comes after it while it goes.
    ReleasePool::drain();
    m_services->scheduler.dropPostedWork();
    // Stops the scene and lets go of it. The pool is drained after this and again after the
    // application, so that whatever either leaves there goes while services and window still
    // exist.
    runScene(nullptr);
    ReleasePool::drain();
    m_application.reset();
    ReleasePool::drain();
    m_services.reset();
    m_graphics.reset();
    currentEngine = nullptr;
}

Engine& Engine::current()
{
    return *currentEngine;
}

void Engine::launch(std::unique_ptr<Application> application)
{
    // Stored before onLaunched(), because createView() asks it for the context attributes.
    m_application = std::move(application);
    if (!m_application->onLaunched() || !hasView())
        throw StartupError("the application did not start");
    ReleasePool::drain();
}

void Engine::run()
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!m_quitting) {
        // Read before the events, since one of them may start the frames again. The first step
        // after a stop then gets one plain interval instead of the time spent waiting.
        const bool wasStopped = m_framesStopped;
        handleWindowEvents();

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(m_frameInterval));
        const auto now = Clock::now();
        step(static_cast<float>(Seconds(wasStopped ? interval : now - lastFrame).count()));
        lastFrame = now;

        // After a long frame the rhythm starts afresh instead of rushing to catch up.
        nextFrame = std::max(nextFrame + interval, Clock::now());
        // At an interval of 16 ms, a round that takes 5 ms sleeps for the other 11. One that takes
        // 40 ms does not sleep, and the next frame is due 16 ms after its end.
        std::this_thread::sleep_until(nextFrame);
    }
}

void Engine::handleWindowEvents()
{
    // The wait is chosen anew for each event: once a handler starts the frames or quits, the rest
    // of the queue is emptied without waiting.
    while (const auto event = window().nextEvent(m_framesStopped && !m_quitting ? IDLE_WAIT_MS : 0))
        handle(*event);
}

void Engine::handle(const WindowEvent& event)
{
    using enum WindowEvent::Kind;
    // A press says that the window is in front, whether or not the system has said so yet. Without a window manager
    // no click ever brings the focus back, and with one the focus comes a moment after the click that gave it.
    if (event.kind == TouchBegan && m_inBackground)
        enterForeground();
    // Comes after the foreground check, so a press whose onEnterForeground() restarts the frames
    // still reaches the listeners.
    if (m_framesStopped && event.isInput())
        return;

    const Vec2 location = view().toDesign(event.pixel);
    switch (event.kind) {
    case TouchBegan: input().touchBegan(event.touchId, location); break;
    case TouchMoved: input().touchMoved(event.touchId, location); break;
    case TouchEnded: input().touchEnded(event.touchId, location); break;
    case KeyReleased: input().keyReleased(event.key); break;
    case Text: input().textEntered(event.text); break;
    case Hidden: enterBackground(); break;
    case Shown: enterForeground(); break;
    case NeedsRedraw: followWindowSize(); break;
    case Quit: quit(); break;
    }
}

void Engine::followWindowSize()
{
    view().setFrameSize(window().getFrameSize());
    // With frames stopped no step() will repaint the window, so the scene is drawn here as it
    // stands, without updates.
    if (m_framesStopped) {
        draw(Drawing::Shown);
        window().present();
    }
}

void Engine::step(float dt, Drawing drawing)
{
    if (m_framesStopped)
        return;
    renderer().resetStats();
    // Updates and posted work come before drawing, so what they change shows in this same frame.
    scheduler().update(dt);
    scheduler().runPostedWork();
    draw(drawing);
    if (drawing == Drawing::Shown)
        window().present();
    ReleasePool::drain();
}

void Engine::draw(Drawing drawing)
{
    Renderer& target = renderer();
    if (drawing == Drawing::Shown)
        target.beginSurface({nullptr, view().getViewport(), view().getSize()}, Color::BLACK);
    else
        target.beginUnseenSurface();
    if (m_scene)
        m_scene->visit(target, {});
    target.endSurface();
}

void Engine::enterBackground()
{
    // A repeated Hidden stops here, so the application and the listeners hear of each change once.
    if (std::exchange(m_inBackground, true))
        return;
    input().cancelTouches();
    m_application->onEnterBackground();
    events().dispatch(EVENT_COME_TO_BACKGROUND);
    // Comes last, to include what the application and the listeners have just stored.
    storage().flush();
}

void Engine::enterForeground()
{
    if (!std::exchange(m_inBackground, false))
        return;
    m_application->onEnterForeground();
    events().dispatch(EVENT_COME_TO_FOREGROUND);
}

Image Engine::takeScreenshot()
{
    draw(Drawing::Shown);
    // Read without presenting, as the contents of the back buffer are not dependable after a swap.
    // GL gives the bottom row first, hence the flip.
    Image picture = readBoundFramebuffer(view().getFrameSize());
    picture.flipVertically();
    return picture;
}

bool Engine::hasView() const
{
    return m_graphics != nullptr;
}

void Engine::createView(const std::string& title)
{
    const auto attributes = m_application ? m_application->getGLContextAttributes() : GLContextAttributes{};
    m_graphics = std::make_unique<Graphics>(title, m_settings.windowSize, attributes);
    if (const auto icon = Image::decode(files().read("icon.png").value_or("")))
        window().setIcon(*icon);
}

void Engine::runScene(Scene* scene)
{
    if (m_scene)
        m_scene->setRunning(false);
    // Replaced between the two calls, so that getRunningScene() already gives the new scene while
    // it starts running.
    m_scene = scene;
    if (m_scene)
        m_scene->setRunning(true);
}

void Engine::setKeepScreenOn(bool on)
{
    Window::setKeepScreenOn(on);
}

Audio& audio()
{
    auto& device = currentEngine->services().audio;
    return device ? *device : device.emplace(files());
}

// clang-format off
Files& files() { return currentEngine->services().files; }
Scheduler& scheduler() { return currentEngine->services().scheduler; }
Events& events() { return currentEngine->services().events; }
Input& input() { return currentEngine->services().input; }
KeyValueStore& storage() { return currentEngine->services().storage; }
HttpClient& http() { return currentEngine->services().http; }
// This and the accessors below need m_graphics, which stays null until createView() has built all
// of Graphics; its members cannot use them in their constructors.
Window& window() { return currentEngine->graphics().window; }
View& view() { return currentEngine->graphics().view; }
Renderer& renderer() { return currentEngine->graphics().renderer; }
TextureCache& textures() { return currentEngine->graphics().textures; }
SpriteFrameCache& spriteFrames() { return currentEngine->graphics().spriteFrames; }
ProgramCache& programs() { return currentEngine->graphics().programs; }
Fonts& fonts() { return currentEngine->graphics().fonts; }
// clang-format on

} // namespace engine
