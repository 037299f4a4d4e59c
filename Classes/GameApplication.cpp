/*
 * Turns the host's calls into the life of the game: launch, going to the background and coming
 * back. The constructor installs the host's clock and random seed before the launch, and
 * onLaunched builds upwards from the configuration through the view, the art set and the search
 * paths to the root scene, each step leaning on earlier ones. Going to the background opens the
 * pause menu only when a run is really being played.
 */
#include "GameApplication.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/CollectablesTutorial.h"
#include "sound/SoundManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr float DESIGN_WIDTH = 640.f;

struct ArtSet {
    Size size;
    const char* folder;
};
// The order settles ties, as the first of equals is taken: a window 576 wide is 192 away from both
// widths and gets "SD/".
constexpr std::array<ArtSet, 2> ART_SETS{{{{384.f, 512.f}, "SD/"}, {{768.f, 1024.f}, "HD/"}}};

/// Takes the set whose width is nearest the window's, and the smaller one when both are as near.
void chooseArtSet()
{
    const auto frameWidth = static_cast<float>(view().getFrameSize().width);
    const ArtSet& chosen = *std::ranges::min_element(
        ART_SETS, {}, [frameWidth](const ArtSet& set) { return std::abs(set.size.width - frameWidth); });

    view().setContentScaleFactor(chosen.size.width / DESIGN_WIDTH);
    GameUtils::assetPath = chosen.folder;
    GameUtils::ART_SIZE = chosen.size;
    GameUtils::RETINA_SCALE_FACTOR = chosen.size.width / GameUtils::RETINA_WIDTH;
    // The set's width cancels out here, leaving DESIGN_WIDTH / RETINA_WIDTH for either set, while
    // the content scale is 0.6 for "SD/" and 1.2 for "HD/".
    GameUtils::CONTENT_RETINA_SCALE_FACTOR = GameUtils::RETINA_SCALE_FACTOR / view().getContentScaleFactor();
}

void addSearchPaths()
{
    // chooseArtSet fills in this folder, so it has to run first.
    files().addSearchPath(GameUtils::assetPath);
    for (const char* folder : {"animations/", "shaders/", "font/", "fonts/", "music/", "sounds/"})
        files().addSearchPath(folder);
    files().addSearchPath(files().getWritablePath());
}

bool isRunLive()
{
    const LevelScene* level = LevelScene::instance;
    // The display is tested on its own because restart removes it while the level still stands.
    return level && level->hud && level->sheep && !level->sheep->isDead() && !ResultMenu::instance &&
           !CollectablesTutorial::instance;
}

} // namespace

GameApplication::GameApplication(GameEnvironment environment) : m_environment(std::move(environment))
{
    engine::log("CONSTRUCT");
    instance = this;
    GameUtils::setClock(m_environment.clock);
    GameUtils::initRandom(m_environment.randomSeed);
}

GameApplication::~GameApplication()
{
    // Lets go of the host's function, which may refer to things that end with the host.
    GameUtils::setClock({});
    instance = nullptr;
}

GLContextAttributes GameApplication::getGLContextAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunched()
{
    engine::log("START APP");
    m_config = std::make_unique<GameConfig>(m_environment.serviceAddress, m_environment.fallbackAddress);

    Engine& engine = Engine::current();
    if (!engine.hasView())
        engine.createView("Brackenfold");
    view().setFixedDesignWidth(DESIGN_WIDTH);
    chooseArtSet();
    addSearchPaths();

    audio(); // Opens the sound device now, so that the first sound does not wait for it.
    engine.setFrameInterval(1.0 / GameUtils::DESIGN_FPS);
    engine.setKeepScreenOn(true);
    // The scene's constructor measures the view and starts loading files, so all of the above has
    // to be done by now.
    engine.runScene(AppScene::create(m_environment.services));
    return true;
}

void GameApplication::onEnterBackground()
{
    Engine::current().stopFrames();
    audio().pauseAll();
    if (isRunLive())
        LevelScene::instance->hud->showPauseMenu();
}

void GameApplication::onEnterForeground()
{
    Engine::current().startFrames();
    if (SoundManager::getInstance()->isMusicEnabled())
        audio().resumeAll();
}
