/*
 * Starts the whole game inside the test process, plays through its first moments and closes it
 * again, checking what the start leaves on screen, in the save and in memory. The fixture supplies
 * the window size, the clock, the seed and a data folder that outlives shutDown(), so a test can
 * close the game, change its files and boot once more. Window size and seed have to be set before
 * launch() or boot() for that start to use them. The tests of the splash call launch(), and those
 * that need the menu call boot().
 */
#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/UnreadableSaveMenu.h"
#include "engine/core/Files.h"
#include "engine/core/View.h"
#include "engine/render/Texture.h"
#include "objects/character/SheepObject.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

namespace {

using StartUpTest = QuickGameFixture;

// The two checks pin the splash between 1.45 and 1.55 seconds. The tap and the back key fall
// inside it and must neither shorten it nor reach the menu that follows.
TEST_F(StartUpTest, TheSplashStaysItsTimeAndGivesWayToTheMainMenu)
{
    windowSize = {640, 960};
    launch();
    runFor(1.45f);
    EXPECT_FALSE(AppScene::instance->isGameReady());
    tap(screenCenter());
    pressBack();
    runFor(0.1f);

    ASSERT_TRUE(AppScene::instance->isGameReady());
    EXPECT_EQ(MenuManager::instance->getCurrentMenu(), MainMenu::instance);
    EXPECT_EQ(SaveManager::instance->getInt("game_launches"), 1);
    EXPECT_TRUE(host.java.bookedNotifications.empty());
    runFor(3);
    screenshot("first-start");
}

TEST_F(StartUpTest, TheArtSetNearestTheWindowsWidthIsChosen)
{
    // 576 and 577 are the two sides of the border between the sets. Each window is twice as tall
    // as it is wide, so the design height comes to 1280 in all three cases.
    struct Case {
        int width;
        const char* folder;
        float contentScale;
    };
    for (const auto& [width, folder, contentScale] :
         {Case{480, "SD/", 0.6f}, Case{576, "SD/", 0.6f}, Case{577, "HD/", 1.2f}}) {
        windowSize = {width, width * 2};
        launch();
        EXPECT_EQ(GameUtils::assetPath, folder) << width;
        EXPECT_FLOAT_EQ(engine::view().getContentScaleFactor(), contentScale);
        EXPECT_FLOAT_EQ(GameUtils::CONTENT_RETINA_SCALE_FACTOR, 5.f / 12);
        EXPECT_FLOAT_EQ(GameUtils::screenHeight, 1280);
        shutDown();
    }
}

TEST_F(StartUpTest, ADataFolderFullOfGarbageStartsLikeAnEmptyOne)
{
    // The first start leaves real files with 500 points in them, so the later check for 0 proves
    // that the garbage was read and rejected, not that nothing had been saved.
    boot();
    UpgradeManager::instance->addExp(500, true);
    shutDown();

    // The squares modulo 251 give the same bytes in every run, zero bytes and values above 127
    // among them, so a failure can be repeated.
    std::string garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>(i * i % 251);
    // The paths are gathered before anything is written, because changing a folder while iterating
    // over it leaves open which entries turn up. config_web.cfg is named outright so that it is
    // covered even if the first start did not create it.
    std::vector<std::filesystem::path> files{dataFolder() / "config_web.cfg"};
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        files.push_back(entry.path());
    for (const auto& file : files)
        ASSERT_TRUE(engine::writeFileAtomically(file, garbage));

    boot();
    runFor(1);
    EXPECT_TRUE(MainMenu::instance->getIsActive());
    EXPECT_EQ(UpgradeManager::instance->getExp(), 0);
}

TEST_F(StartUpTest, ASaveThatCannotBeReadIsNamedOnScreenAndNotWrittenOver)
{
    namespace fs = std::filesystem;
    // The experience is saved under the key "money": the last check reads these 500 back through
    // getExp().
    presetSaved("money", 500);
    // A folder in the file's place cannot be read, as root or not.
    const fs::path save = dataFolder() / "store.txt";
    const fs::path aside = dataFolder() / "aside";
    fs::rename(save, aside);
    fs::create_directories(save / "in the way");
    // The order of directory iteration is unspecified, so the names are sorted to make two
    // listings comparable. They are relative paths and include the file set aside.
    const auto folderContents = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder()))
            names.push_back(entry.path().lexically_relative(dataFolder()));
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> before = folderContents();

    for (const engine::PixelSize size : {engine::PixelSize{640, 960}, {720, 1560}, {480, 640}}) {
        windowSize = size;
        boot();
        runFor(1);
        EXPECT_TRUE(MenuManager::instance->unreadableSaveMenu->getIsActive());
        EXPECT_FALSE(MenuManager::instance->facebookLoginMenu->getIsActive());
        EXPECT_TRUE(showsText(save.string()));
        EXPECT_TRUE(diagnostics.hasLogged("the save " + save.string() + " cannot be read (Is a directory)"));
        screenshot("unreadable save " + std::to_string(size.width) + "x" + std::to_string(size.height));
        // This gives the game something to save, so the shutdown would write if it were going to.
        // The listing must still match afterwards, with no new or temporary file beside the
        // folder.
        UpgradeManager::instance->addExp(5, true);
        shutDown();
        EXPECT_EQ(folderContents(), before);
    }

    // Once the player has put it right, the game goes on from it.
    fs::remove_all(save);
    // The folder has to be gone first, since a file cannot be renamed onto a directory.
    fs::rename(aside, save);
    boot();
    runFor(1);
    EXPECT_FALSE(MenuManager::instance->unreadableSaveMenu->getIsActive());
    EXPECT_EQ(UpgradeManager::instance->getExp(), 500);
}

TEST_F(StartUpTest, TheViolenceTipIsDueOnlyAtTheConfiguredLaunches)
{
    // Three starts in a row share one save, and just the middle one is due. This catches a tip
    // that comes too early as well as one that keeps coming back.
    for (const bool due : {false, true, false}) {
        restart();
        EXPECT_EQ(AppScene::instance->needsViolenceTip(), due) << SaveManager::instance->getInt("game_launches");
    }
}

TEST_F(StartUpTest, ClosingAtAnyStageFreesEveryTexture)
{
    const auto closeAfter = [this](const char* stage) {
        shutDown();
        EXPECT_EQ(engine::Texture::getTotalBytes(), 0u) << stage;
        EXPECT_FALSE(host.analytics.sessionActive) << stage;
    };

    // Six frames end well inside the splash, so this closes a game whose start is only half done.
    launch();
    step(6);
    closeAfter("the splash");

    boot();
    AppScene::instance->loadLevel();
    runFor(1);
    closeAfter("a run");
}

TEST_F(StartUpTest, TheSameSeedAndInputGiveTheSameRunInOneProcess)
{
    // Each call begins from an emptied data folder, the same clock and a new player, because a
    // save or a script position left by the previous call would change the run. What can still
    // differ is the seed and any state the process keeps between two games, and the latter is what
    // the equality check looks for.
    const auto play = [this] {
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directory(dataFolder());
        presetExperiencedPlayer();
        setClock(START_TIME);
        boot();
        MenuManager::instance->hide();
        AppScene::instance->loadLevel();
        ScriptedPlayer player;
        std::vector<float> heights;
        for (int frame = 0; frame < 400; ++frame) {
            player.act();
            step();
            // One height per frame, compared exactly: the smallest drift in any of the 400 frames
            // fails the test.
            heights.push_back(LevelScene::instance->sheep->y);
        }
        shutDown();
        return heights;
    };

    const std::vector<float> first = play();
    EXPECT_EQ(play(), first);
    // A different seed must give a different run, or the equality above would also hold for a game
    // that ignores its seed.
    ++seed;
    EXPECT_NE(play(), first);
}

} // namespace
