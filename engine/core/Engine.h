#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Application;
class Audio;
class Events;
class Files;
class Fonts;
class HttpClient;
class Image;
class Input;
class KeyValueStore;
class ProgramCache;
class Renderer;
class Scene;
class Scheduler;
struct WindowEvent;
class SpriteFrameCache;
class TextureCache;
class View;
class Window;

/// What the host hands to the engine.
struct EngineSettings {
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder; ///< Created when missing.
    std::optional<PixelSize> windowSize;  ///< By default portrait and fitting the display.
};

/// Whether a frame reaches the window. An undrawn frame still walks the scene, runs custom
/// commands and fills render textures, so the game behaves the same either way.
enum class Drawing { Shown, Skipped };

/// Owns the application, the window and the engine's services, and runs the frames.
/// One exists at a time; the functions below the class reach its services.
class Engine {
public:
    /// Throws StartupError when a folder is unusable.
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& current();

    // For the host.

    /// Throws StartupError when there is no GL or the application cannot start.
    void launch(std::unique_ptr<Application> application);
    /// Feeds the window's events and paced frames to the application until it quits.
    void run();
    /// One frame: scheduled updates, posted work, drawing, the release pool. Nothing while frames are stopped.
    void step(float dt, Drawing drawing = Drawing::Shown);
    void enterBackground();
    void enterForeground();
    /// What the window reports, as run() hands it on: input to the listeners, and the window's comings and goings.
    void handle(const WindowEvent& event);
    /// Draws the scene as it stands and reads it back.
    [[nodiscard]] Image takeScreenshot();
    [[nodiscard]] bool isQuitting() const { return m_quitting; }

    // For the application.

    [[nodiscard]] bool hasView() const;
    /// Opens the window. Everything that draws or measures text needs it.
    void createView(const std::string& title);
    void runScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const { return m_scene.get(); }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    void setKeepScreenOn(bool on);
    void stopFrames() { m_framesStopped = true; }
    void startFrames() { m_framesStopped = false; }
    /// Ends run() after this frame.
    void quit() { m_quitting = true; }

    struct Services;
    struct Graphics;
    [[nodiscard]] Services& services() const { return *m_services; }
    [[nodiscard]] Graphics& graphics() const { return *m_graphics; }

private:
    void draw(Drawing drawing);
    void handleWindowEvents();
    void followWindowSize();

    EngineSettings m_settings;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Graphics> m_graphics;
    std::unique_ptr<Application> m_application;
    Ref<Scene> m_scene;
    double m_frameInterval = 1.0 / 60;
    bool m_framesStopped = false;
    bool m_inBackground = false;
    bool m_quitting = false;
};

[[nodiscard]] Files& files();
[[nodiscard]] Scheduler& scheduler();
[[nodiscard]] Events& events();
[[nodiscard]] Input& input();
[[nodiscard]] KeyValueStore& storage();
[[nodiscard]] HttpClient& http();
/// Opens the sound device on first use.
Audio& audio();

// These exist once the view has been created.
[[nodiscard]] Window& window();
[[nodiscard]] View& view();
[[nodiscard]] Renderer& renderer();
[[nodiscard]] TextureCache& textures();
[[nodiscard]] SpriteFrameCache& spriteFrames();
[[nodiscard]] ProgramCache& programs();
[[nodiscard]] Fonts& fonts();

} // namespace engine
