/*
 * Takes the game from nothing to its first menu, reloads the atlases between runs and starts each
 * run. The constructor makes the first managers, starts a loader and puts up the splash; the main
 * loop drives the loader and then calls onTexturesLoaded. The first time, that makes everything
 * else; on later loads it only recolours the screens and picks the one to show, and m_gameReady
 * tells the two cases apart. The wallets carry the wish for scores, the wheel or a new run across
 * a reload.
 */
#include "AppScene.h"

#include "LevelScene.h"
#include "display/FingerTrail.h"
#include "display/FontManager.h"
#include "display/TextureLoader.h"
#include "display/TintSprite.h"
#include "display/animation/AnimationManager.h"
#include "display/fx/ShakeManager.h"
#include "display/gestures/SpeedGestureRecognizer.h"
#include "display/gestures/TapGestureRecognizer.h"
#include "display/gui/MenuManager.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/loading/InitialLoadingMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "display/gui/tips/TipsManager.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "objects/walls/WallObject.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "tween/Tweener.h"
#include "upgrade/LocalNotification.h"
#include "upgrade/PrizeManager.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <limits>

using namespace engine;

namespace {

constexpr int FINGER_TRAIL_Z = 1000;
constexpr int SPLASH_Z = 1'000'000;
/// Above every screen, so that none can swallow a drag.
constexpr int SPEED_RECOGNIZER_Z = std::numeric_limits<int>::max();

void measureScreen()
{
    // Both factors depend on height alone: a view 1280 high gives 1.333 against 960 and 1.25
    // against 1024.
    const Size size = view().getSize();
    GameUtils::screenWidth = size.width;
    GameUtils::screenHeight = size.height;
    GameUtils::screenFactor = size.height / 960.f;
    GameUtils::screenIpadFactor = size.height / 1024.f;
    GameUtils::isInitialized = true;
}

/// A host may start the game again after closing it, without starting a new process.
void forgetEarlierStarts()
{
    GameUtils::slowMoFactor = 1.f;
    AppScene::lastStep = 0.f;
    GameObject::freeId = 0;
    TextureLoader::resetHistory();
    LevelScene::forgetPastRuns();
}

} // namespace

AppScene::AppScene(const platform::Services& services)
{
    forgetEarlierStarts();
    GameUtils::seedDraws();
    GameScene::app = this;
    instance = this;
    measureScreen();

    createManagers(services);
    scheduleUpdateWithPriority(0);
    loadTutorial();

    TintSprite::initShader();
    initTextures();
    setLoadingSprite();
}

AppScene::~AppScene()
{
    engine::log("destroy app");
    if (m_loader)
        engine::log("destroy app scene!");
    else
        m_social->endAnalyticsSession();

    // Nodes use the managers as they go, and the level uses the screens.
    removeLevel();
    m_loader.reset();
    m_splash.reset();
    m_tips.reset();
    m_menus.reset();
    removeAllChildren();
    // Releases that were put off are carried out here, while the managers that are still members,
    // and go after this body, exist.
    ReleasePool::drain();

    SheepObject::sheepTypes.clear();
    SheepObject::hurtDatas.clear();
    // Cleared only now, because the level's destructor still resets the menu time through the app
    // pointer.
    animationManager = nullptr;
    GameScene::app = nullptr;
    instance = nullptr;
}

void AppScene::createManagers(const platform::Services& services)
{
    engine::log("creating managers:");
    engine::log("font");
    m_fonts = std::make_unique<FontManager>();

    engine::log("save");
    m_saves = std::make_unique<SaveManager>();
    // The totals go on from the last saved whole seconds, so the save manager has to exist first.
    m_totalGameTime = m_saves->getInt("totalGameTime");
    m_totalPlayTime = m_saves->getInt("totalPlayTime");
    m_sound = std::make_unique<SoundManager>();

    engine::log("upgrade");
    m_wallets = std::make_unique<UpgradeManager>();
    engine::log("social");
    m_social = std::make_unique<SocialManager>(services);
    engine::log("prize");
    m_prizes = std::make_unique<PrizeManager>();
}

void AppScene::setLoadingSprite()
{
    if (m_splash)
        return;

    engine::log("creating loading sprite");
    check(files().exists("Sprites_Loading.png"));
    check(files().exists("Sprites_Loading.plist"));
    spriteFrames().addAtlas("Sprites_Loading.plist");
    m_splash = addChild(InitialLoadingMenu::create(), SPLASH_Z);
    engine::log("loading sprite created");
}

void AppScene::removeLoadingSprite()
{
    // Runs with no splash as well: initGame calls it again after onTexturesLoaded, and a reload
    // does not put one up.
    GameUtils::destroySprite(m_splash);
    engine::log("remove lading sprite");
}

void AppScene::initTextures()
{
    // The flag falls and the loader appears in the same call, so isLoading stays true without a
    // gap and no game frame slips in between.
    m_colorChangePending = false;
    if (!check(!m_loader))
        return;
    textures().removeUnused();
    m_loader = addChild(TextureLoader::create());
}

void AppScene::onTexturesLoaded()
{
    // Without its loader the scene no longer counts as loading, so the main loop may go back to
    // game frames.
    GameUtils::destroySprite(m_loader);
    removeLoadingSprite();

    if (m_gameReady) {
        engine::log("change colors");
        m_menus->changeColors();
        engine::log("show main menu");
        showScreenAfterReload();
    } else {
        engine::log("init game");
        initGame();
    }

    engine::log("set background music");
    m_sound->setBackgroundMusic();
}

void AppScene::initGame()
{
    engine::log("init hurts");
    SheepObject::initHurtData();
    engine::log("set sheep");
    const SheepId saved = m_saves->getInt("current_sheep");
    // A save may hold an id that is not on offer: -1, or SELECTABLE_SHEEP_COUNT itself, falls back
    // to the usual sheep, and that choice is written back at once.
    setCurrentSheepId(saved >= 0 && saved < SELECTABLE_SHEEP_COUNT ? saved : SheepIds::UsualSheep);
    engine::log("remove loading");
    removeLoadingSprite();

    engine::log("create animation manager");
    m_animations = std::make_unique<AnimationManager>();
    animationManager = m_animations.get();
    engine::log("init sheep types");
    SheepObject::initSheepTypes();

    engine::log("create tweener");
    m_tweener = std::make_unique<tween::Tweener>();
    engine::log("create menu manager");
    m_menus = std::make_unique<MenuManager>();
    engine::log("tips");
    m_tips = std::make_unique<TipsManager>();

    engine::log("create back");
    setAnchorPoint({0.f, 0.f});
    createTouchInput();

    engine::log("create shake");
    m_shake = std::make_unique<ShakeManager>();
    m_social->tryMakeBotScore();

    engine::log("show main menu");
    GameUtils::seedDraws();
    m_menus->show(m_menus->mainMenu);

    engine::log("create speed");
    m_speedRecognizer = addChild(SpeedGestureRecognizer::create(), SPEED_RECOGNIZER_Z);
    engine::log("init wall");
    WallObject::initSprites();
    // GameApplication handles the background and the foreground; the scene has nothing to listen for.
    engine::log("init hide listeners");

    m_menus->achievementMenu->update(0.f);
    LocalNotification::cancelActiveNotifications();
    updateViolenceTipTimer();
    // Set last, so that the game does not count as ready while it is half made; from now on a
    // finished load means a reload.
    m_gameReady = true;
}

void AppScene::createTouchInput()
{
    engine::log("create hud");
    m_fingerTrail = addChild(FingerTrail::create(), FINGER_TRAIL_Z);
    addChild(TapGestureRecognizer::create())->setTarget([this](const TapGesture& tap) { onTap(tap); });

    engine::log("create listeners");
    setTouchListener({.onBegan = [this](const Touch& touch, Event&) { return onTouchBegan(touch); }});
}

// Follows the first wish that is set: scores, then the wheel, then a new run, or else the main
// menu. Opening the scores also drops a wish for the wheel.
void AppScene::showScreenAfterReload()
{
    // A run that was left during the drop has left the main menu up, spent; only showing it afresh resets it.
    if (m_menus->mainMenu->isPlayStarted())
        m_menus->hide(m_menus->mainMenu);

    if (m_wallets->openScoresAfterReload) {
        m_menus->scoresMenu->updateSlot();
        m_menus->show(m_menus->scoresMenu);
        m_menus->scoresMenu->loadFriendsScores();
        m_wallets->openScoresAfterReload = false;
        m_wallets->openWheelAfterReload = false;
    } else if (m_wallets->openWheelAfterReload) {
        engine::log("notification takebonus");
        engine::log("notification show spin wheel");
        m_menus->show(m_menus->spinWheel);
    } else if (m_wallets->startRunAfterReload) {
        // A run starts from the main menu, even one that is never seen.
        m_menus->show(m_menus->mainMenu);
        m_menus->mainMenu->update(0.01f);
        m_menus->hide(m_menus->mainMenu);
        // The new level clears startRunAfterReload in its constructor, so the wish is spent.
        loadLevel();
    } else {
        m_menus->show(m_menus->mainMenu);
    }
}

void AppScene::loadLevel()
{
    check(!m_level);
    // LevelScene checks on creation that it is alone, so a leftover has to go first.
    removeLevel();
    // The level's constructor reads these flags to decide whether to make the rhythm tutorial, so
    // they are settled before it.
    tutorial.prepareRun(GameConfig::getInstance()->tutorial().needTutorial, RhytmTutorial::hasFailedLastTutorial);
    ++m_runsStarted;
    m_level = addChild(LevelScene::create(), ZOrder::LEVEL_POS);
}

void AppScene::loadMainMenuFromResult()
{
    // An open result screen handles the return itself. Otherwise the wish for another run is
    // dropped, so that the reload after this level does not lead straight into a new one.
    if (ResultMenu::instance) {
        ResultMenu::instance->restartCallback(false);
        return;
    }
    m_wallets->startRunAfterReload = false;
    if (m_level)
        m_level->restartCallback();
}

void AppScene::setCurrentSheepId(SheepId id)
{
    m_currentSheepId = id;
    m_saves->saveInt("current_sheep", id);
    m_saves->flush();
}

void AppScene::updateViolenceTipTimer()
{
    const std::vector<int>& launches = GameConfig::getInstance()->etc().violenceTipLaunches;
    // Compared with 0 because the first entry counts too: with launches {3, 10}, launch 3 gives
    // index 0 and the tip is due.
    m_needsViolenceTip = GameUtils::indexOf(launches, m_saves->getInt("game_launches")) >= 0;
}
