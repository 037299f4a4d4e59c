#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "support/ConfigDocument.h"
#include "support/DiagnosticsRecorder.h"
#include "support/NodeSearch.h"
#include "support/RecordingPlatform.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Plays the real game off screen, in a fresh data folder, with a fixed seed and a clock of its own. A test sets the
/// scene, calls boot(), and then steps frames and touches the screen as a player would:
///
///     TEST_F(ShopTest, OpensFromTheMainMenu)
///     {
///         presetSaved("crystall", 500);
///         boot();
///         runFor(2);
///         tapFrame("shop button.png");
///         ASSERT_TRUE(runUntil([] { return Shop::instance->getIsActive(); }));
///         screenshot("shop");
///     }
///
/// The test fails on any assertion that it did not expect, and on any asset that was asked for and is missing.
/// Frames are not drawn unless asked for; the game behaves the same either way.
class GameFixture : public ::testing::Test {
public:
    static constexpr float FRAME = 1.f / 60;
    /// When the clock starts, in seconds since the epoch.
    static constexpr std::int64_t START_TIME = 1'700'000'000;
    /// The same 640 by 960 design units in the small art set, which loads several times faster.
    static constexpr engine::PixelSize SMALL_WINDOW{480, 720};

    GameFixture();
    ~GameFixture() override;

    [[nodiscard]] static std::filesystem::path bakedAssets();

    // What the next boot() or restart() starts from.

    engine::PixelSize windowSize{640, 960};
    /// The baked assets, unless a test gives a folder of its own.
    std::filesystem::path assetFolder = bakedAssets();
    std::uint32_t seed = 1;
    std::string serviceAddress;
    std::string fallbackAddress;
    /// What carries the game's requests; the real network when empty.
    engine::HttpClient::Transport transport;
    /// The stand-ins for the host: set their answers, and read what they were asked.
    RecordingPlatform host;
    /// What the game is given: those stand-ins, unless a test puts something else in their place.
    platform::Services services = host.services();

    /// Stores a value as the game would have. While the game runs, use SaveManager.
    void presetSaved(const std::string& key, int value);
    void presetSaved(const std::string& key, const std::string& value);
    /// Stores what a player has who needs no tutorial and has played that many runs.
    void presetExperiencedPlayer(int runs = 3);
    /// Changes one member of the built-in configuration, as in setConfig("SHOP.revivePrices", "[1, 2]").
    /// Before boot() it becomes the saved copy; afterwards it arrives at once, as a download would.
    void setConfig(std::string_view path, std::string_view json);

    // The life of the game.

    /// Launches and runs through the splash, up to the frame in which the main menu is shown.
    void boot();
    /// Launches and returns before the first frame.
    void launch();
    /// Ends the game as closing its window does. The data folder stays.
    void shutDown();
    /// Shuts down and boots again on the same data folder.
    void restart();
    [[nodiscard]] bool isRunning() const { return m_engine != nullptr; }
    void enterBackground();
    void enterForeground();
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return m_folder.path(); }

    // Time. The wall clock moves with the frames.

    void step(int frames = 1, engine::Drawing drawing = engine::Drawing::Skipped);
    /// One frame of any length.
    void stepBy(float dt, engine::Drawing drawing = engine::Drawing::Skipped);
    void runFor(float seconds);
    /// Steps until the condition holds. False when it still doesn't after that many seconds of frames.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 30.f);
    /// Delivers the answer to every request under way, and to those that the answers cause, without running a frame.
    void waitForNetwork();
    void advanceClock(std::chrono::seconds duration) { m_now += duration; }
    void setClock(std::int64_t secondsSinceEpoch) { m_now = std::chrono::seconds(secondsSinceEpoch); }

    // Input, in design units, through the engine's dispatcher.

    /// These three run no frame.
    void touchDown(engine::Vec2 point, int finger = 0);
    void touchMove(engine::Vec2 point, int finger = 0);
    void touchUp(engine::Vec2 point, int finger = 0);
    /// Presses and lifts, then runs one frame.
    void tap(engine::Vec2 point);
    /// Taps the middle of the node, or of the button that it is part of.
    void tap(const engine::Node* node);
    /// These two fail the test when nothing of the kind is showing.
    void tapText(std::string_view text);
    void tapFrame(std::string_view frameName);
    /// Drags in a straight line over that many frames, lifts, and runs one more.
    void swipe(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    /// These two run one frame afterwards.
    void pressBack();
    void type(std::string_view text);

    // The screen. A node is showing when it is visible, not wholly transparent, and at least partly on the screen.

    [[nodiscard]] engine::Vec2 screenCenter() const;
    /// The topmost showing label with exactly this text, or null.
    [[nodiscard]] engine::Node* findText(std::string_view text) const;
    /// The topmost showing sprite with this frame, or null.
    [[nodiscard]] engine::Node* findFrame(std::string_view frameName) const;
    [[nodiscard]] bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    [[nodiscard]] bool showsFrame(std::string_view frameName) const { return findFrame(frameName) != nullptr; }
    [[nodiscard]] std::vector<std::string> shownTexts() const;
    /// Draws the scene and saves it as name.png, in $BRACKENFOLD_SCREENSHOTS or else the build's "screenshots" folder.
    engine::Image screenshot(const std::string& name);

    /// The game's log, and the assertions that the test expects.
    DiagnosticsRecorder diagnostics;

protected:
    void TearDown() override;

private:
    TemporaryFolder m_folder;
    ConfigDocument m_config;
    std::chrono::duration<double> m_now = std::chrono::seconds(START_TIME);
    std::unique_ptr<engine::Engine> m_engine;
};

/// The fixture for tests that do not look at pixels.
class QuickGameFixture : public GameFixture {
public:
    QuickGameFixture() { windowSize = SMALL_WINDOW; }
};
