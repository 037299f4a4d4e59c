/*
 * Holds one engine and steps it by hand, so frames run only when a test asks for them. Saved
 * values and configuration go into the data folder first, launch() builds the engine on it, and
 * taps, swipes and timed waits then come down to stepBy(), which moves the clock and the engine
 * together. Searches over the running scene supply the nodes to tap. Stepping, touching and
 * searching need a launched game.
 */
#include "support/GameFixture.h"

#include "AppScene.h"
#include "GameApplication.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/input/Input.h"
#include "engine/input/Menu.h"
#include "engine/storage/KeyValueStore.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"

#include <cstdlib>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Real time, not the game's clock, which stands still while waitForNetwork() sleeps.
constexpr auto NETWORK_PATIENCE = 30s;

std::filesystem::path screenshotFolder()
{
    const char* chosen = std::getenv("BRACKENFOLD_SCREENSHOTS");
    return chosen ? chosen : BRACKENFOLD_SCREENSHOT_FOLDER;
}

const Node* buttonAround(const Node* node)
{
    // Climbs from the node itself, so a button is its own answer; ends at null when no ancestor is
    // one.
    while (node && !dynamic_cast<const MenuItem*>(node))
        node = node->getParent();
    return node;
}

Node* topmost(const std::vector<Node*>& nodes)
{
    return nodes.empty() ? nullptr : nodes.back();
}

} // namespace

GameFixture::GameFixture() = default;

GameFixture::~GameFixture() = default;

std::filesystem::path GameFixture::bakedAssets()
{
    return BRACKENFOLD_ASSET_FOLDER;
}

void GameFixture::TearDown()
{
    // The game ends before the verdict, so whatever it reports while closing still counts. This
    // also works when the test has already shut it down.
    shutDown();
    diagnostics.verify();
}

void GameFixture::presetSaved(const std::string& key, int value)
{
    ASSERT_FALSE(isRunning()) << "The running game would overwrite " << key;
    // The store lasts only for this call and is gone before the game starts on the same folder.
    KeyValueStore store(dataFolder());
    SaveManager::write(store, key, value);
}

void GameFixture::presetSaved(const std::string& key, const std::string& value)
{
    ASSERT_FALSE(isRunning()) << "The running game would overwrite " << key;
    KeyValueStore store(dataFolder());
    SaveManager::write(store, key, value);
}

void GameFixture::presetExperiencedPlayer(int runs)
{
    ASSERT_FALSE(isRunning());
    KeyValueStore store(dataFolder());
    for (const char* key : {"needTapTutorial", "needSwipeTutorial", "needCoinTutorial"})
        SaveManager::write(store, key, 0);
    SaveManager::write(store, "tutorialCompleteSaveKey", 1);
    SaveManager::write(store, "launches", runs);
}

void GameFixture::setConfig(std::string_view path, std::string_view json)
{
    // Changes add up in m_config, and the whole document is written each time, so later calls keep
    // the earlier members.
    m_config.set(path, json);
    ASSERT_TRUE(writeFileAtomically(dataFolder() / "config_web.cfg", m_config.text()));
    ASSERT_EQ(m_config.fault(), "");
    if (isRunning())
        GameConfig::getInstance()->updateConfigData(m_config.parsed());
}

void GameFixture::launch()
{
    ASSERT_FALSE(isRunning());
    m_engine = std::make_unique<Engine>(EngineSettings{assetFolder, dataFolder(), windowSize});
    // Set between building the engine and launching the game, so that even the game's first
    // request uses the test's transport.
    http().setTransport(transport);
    m_engine->launch(std::make_unique<GameApplication>(
        GameEnvironment{.services = services,
                        .serviceAddress = serviceAddress,
                        .fallbackAddress = fallbackAddress,
                        .clock = [this] { return std::chrono::round<std::chrono::milliseconds>(m_now); },
                        .randomSeed = seed}));
}

void GameFixture::boot()
{
    launch();
    // Throws because a failed ASSERT would return only from boot() and let the test go on with a
    // game that isn't ready.
    if (!runUntil([] { return AppScene::instance->isGameReady(); }))
        throw std::runtime_error("The game did not get past its splash");
}

void GameFixture::shutDown()
{
    m_engine.reset();
}

void GameFixture::restart()
{
    shutDown();
    boot();
}

void GameFixture::enterBackground()
{
    m_engine->enterBackground();
}

void GameFixture::enterForeground()
{
    m_engine->enterForeground();
}

void GameFixture::step(int frames, Drawing drawing)
{
    for (int i = 0; i < frames; ++i)
        stepBy(FRAME, drawing);
}

void GameFixture::stepBy(float dt, Drawing drawing)
{
    // The clock moves first, so the game sees the frame's new time while it runs. Fractions stay
    // in m_now and are rounded only on reading: three frames give 50 ms, not three times 17.
    m_now += std::chrono::duration<double>(dt);
    m_engine->step(dt, drawing);
}

void GameFixture::runFor(float seconds)
{
    // Rounds to whole frames, so 0.7 seconds is 42 even if the float quotient falls just below it.
    step(static_cast<int>(std::lround(seconds / FRAME)));
}

bool GameFixture::runUntil(const std::function<bool()>& condition, float limit)
{
    // Looks before stepping, so a condition that already holds costs no frame. A limit of 3 allows
    // 180 frames, with a last look after the final one.
    for (long frames = std::lround(limit / FRAME); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void GameFixture::waitForNetwork()
{
    const auto deadline = std::chrono::steady_clock::now() + NETWORK_PATIENCE;
    // Posted work runs before each count, so a request started by an answer is counted before the
    // loop can end.
    for (scheduler().runPostedWork(); http().getPendingCount() > 0; scheduler().runPostedWork()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "A request was never answered";
        std::this_thread::sleep_for(1ms);
    }
}

void GameFixture::touchDown(Vec2 point, int finger)
{
    input().touchBegan(finger, point);
}

void GameFixture::touchMove(Vec2 point, int finger)
{
    input().touchMoved(finger, point);
}

void GameFixture::touchUp(Vec2 point, int finger)
{
    input().touchEnded(finger, point);
}

void GameFixture::tap(Vec2 point)
{
    // Both touches reach the game before the frame runs, so no time passes between them.
    touchDown(point);
    touchUp(point);
    step();
}

void GameFixture::tap(const Node* node)
{
    ASSERT_NE(node, nullptr) << "Nothing to tap";
    // A caption may sit off its button's middle, so the button's own center is preferred.
    const Node* button = buttonAround(node);
    tap(NodeSearch::boundsOnScreen(button ? *button : *node).center());
}

void GameFixture::tapText(std::string_view text)
{
    const Node* label = findText(text);
    ASSERT_NE(label, nullptr) << '"' << text << "\" is not among " << testing::PrintToString(shownTexts());
    tap(label);
}

void GameFixture::tapFrame(std::string_view frameName)
{
    const Node* sprite = findFrame(frameName);
    ASSERT_NE(sprite, nullptr) << '"' << frameName << "\" is not showing";
    tap(sprite);
}

void GameFixture::swipe(Vec2 from, Vec2 to, int frames)
{
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With six frames from x 0 to 60 the finger moves to 10, 20 and so on; the last move lands
        // on the end point before the lift.
        touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    touchUp(to);
    step();
}

void GameFixture::pressBack()
{
    input().keyReleased(Key::Back);
    step();
}

void GameFixture::type(std::string_view text)
{
    input().textEntered(text);
    step();
}

Vec2 GameFixture::screenCenter() const
{
    const Size size = view().getSize();
    return {size.width / 2, size.height / 2};
}

Node* GameFixture::findText(std::string_view text) const
{
    return topmost(NodeSearch::withText(*m_engine->getRunningScene(), text));
}

Node* GameFixture::findFrame(std::string_view frameName) const
{
    return topmost(NodeSearch::withFrame(*m_engine->getRunningScene(), frameName));
}

std::vector<std::string> GameFixture::shownTexts() const
{
    return NodeSearch::texts(*m_engine->getRunningScene());
}

Image GameFixture::screenshot(const std::string& name)
{
    const std::filesystem::path folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    Image image = m_engine->takeScreenshot();
    // A failed save is recorded as a test failure, yet the caller still gets the image.
    EXPECT_TRUE(image.save(folder / (name + ".png")));
    return image;
}
