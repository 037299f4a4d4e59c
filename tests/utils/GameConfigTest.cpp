/*
 * Follows a configuration document into the running game: from the service, from the fallback when
 * that fails, or from the copy saved by an earlier run, with the built-in values beneath them. The
 * item price marks which document is in force, 200 being the built-in one. A test sets the
 * server's answers before launch() and calls waitForNetwork() before it looks at the result of a
 * download.
 */
#include "utils/GameConfig.h"

#include "AppScene.h"
#include "display/gui/MenuManager.h"
#include "engine/core/Files.h"
#include "objects/character/SheepObject.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"
#include "support/PlantedLinks.h"
#include "upgrade/SaveManager.h"
#include "utils/ConfigurableObject.h"

namespace {

constexpr const char* SERVICE_PATH = "/config/config.cfg";
constexpr const char* FALLBACK_PATH = "/quarrow/config.cfg";

// Deriving from ConfigurableObject is enough to be told of changes. Created after launch(), a
// listener counts only what the network brings.
struct CountingListener : ConfigurableObject {
    void onConfigChanged() override { ++changes; }
    int changes = 0;
};

class GameConfigTest : public QuickGameFixture {
protected:
    // Both attempts go to the same server, so only the request path tells them apart.
    GameConfigTest() { serviceAddress = fallbackAddress = server.address(); }

    static ConfigDocument withItemPrice(int price)
    {
        return ConfigDocument().set("SHOP.shopItemPrice", std::to_string(price));
    }
    static int itemPrice() { return GameConfig::getInstance()->shop().shopItemPrice; }
    [[nodiscard]] std::filesystem::path savedCopy() const { return dataFolder() / "config_web.cfg"; }

    LoopbackServer server;
};

TEST_F(GameConfigTest, WithoutADownloadTheBuiltInValuesStayAfterTwoAttempts)
{
    launch();
    waitForNetwork();

    EXPECT_EQ(server.requestsTo(SERVICE_PATH).size(), 1u);
    EXPECT_EQ(server.requestsTo(FALLBACK_PATH).size(), 1u);
    EXPECT_EQ(itemPrice(), 200);
    EXPECT_FALSE(exists(savedCopy()));
}

TEST_F(GameConfigTest, ADownloadDuringTheSplashIsAppliedSavedAndUsedByTheNextStart)
{
    PlantedLinks links;
    // savedCopy() returns its path by value, so += changes a temporary and yields
    // config_web.cfg.tmp beside the copy.
    links.plantAt(savedCopy() += ".tmp");
    server.answer(SERVICE_PATH, withItemPrice(77).set("SHOP.Pig", "[1234]").text());
    launch();
    const CountingListener listener;
    waitForNetwork();

    EXPECT_EQ(listener.changes, 1);
    EXPECT_TRUE(server.requestsTo(FALLBACK_PATH).empty());
    ASSERT_TRUE(runUntil([] { return AppScene::instance->isGameReady(); }));
    EXPECT_EQ(SheepObject::sheepTypes.at(SheepIds::Pig).shopValues.at(0), 1234);
    EXPECT_TRUE(links.areUntouched());

    shutDown();
    // With no address to ask, the 77 can only come from the saved copy.
    serviceAddress = fallbackAddress = "";
    launch();
    EXPECT_EQ(itemPrice(), 77);
}

TEST_F(GameConfigTest, ARefusedDocumentChangesNothingAndCountsAsAFailedAttempt)
{
    // The first document fails on its empty freeSpinButtonTimes and the second on its version, so
    // both attempts are spent and the price stays at 200.
    server.answer(SERVICE_PATH, withItemPrice(77).set("SPIN.freeSpinButtonTimes", "[]").text());
    server.answer(FALLBACK_PATH, withItemPrice(88).set("version", "12").text());
    launch();
    {
        const CountingListener listener;
        waitForNetwork();
        EXPECT_EQ(listener.changes, 0);
    }
    EXPECT_EQ(itemPrice(), 200);
    EXPECT_TRUE(diagnostics.hasLogged("SPIN.freeSpinButtonTimes"));
    EXPECT_FALSE(exists(savedCopy()));

    shutDown();
    // The service still answers with its refused document, so the 88 shows that a refusal moves on
    // to the fallback.
    server.answer(FALLBACK_PATH, withItemPrice(88).text());
    launch();
    waitForNetwork();
    EXPECT_EQ(itemPrice(), 88);
    EXPECT_EQ(engine::readFile(savedCopy()), withItemPrice(88).text());
}

TEST_F(GameConfigTest, AnUnusableSavedCopyGivesWayToTheBuiltInDocument)
{
    // The three texts have another version, a missing section, and an end cut off after 3000
    // characters. None may be applied, and each file has to stay on disk unchanged.
    for (const std::string& text : {withItemPrice(77).set("version", "12").text(),
                                    withItemPrice(77).remove("ETC").text(), withItemPrice(77).text().substr(0, 3000)}) {
        ASSERT_TRUE(engine::writeFileAtomically(savedCopy(), text));
        launch();
        EXPECT_EQ(itemPrice(), 200);
        shutDown();
        EXPECT_EQ(engine::readFile(savedCopy()), text);
    }
}

TEST_F(GameConfigTest, ACopyThatCannotBeSavedStillApplies)
{
    // A directory that is not empty takes the copy's name, so no file can be put there.
    create_directories(savedCopy() / "in the way");
    server.answer(SERVICE_PATH, withItemPrice(77).text());
    launch();
    waitForNetwork();

    EXPECT_EQ(itemPrice(), 77);
    EXPECT_TRUE(diagnostics.hasLogged("can not create file"));
}

TEST_F(GameConfigTest, ADocumentThatArrivesMidRunRenewsTheCharactersWhereTheyAre)
{
    presetExperiencedPlayer(20);
    presetSaved("game_launches", 9);
    boot();
    MenuManager::instance->hide();
    AppScene::instance->loadLevel();
    step(10);
    // This reference is held across the change, so the new document has to be written into the
    // existing entry for the 4321 to show here.
    const SheepData& held = SheepObject::sheepTypes.at(SheepIds::Bear);

    setConfig("SHOP.Bear", "[4321]");
    setConfig("BOTS.bot_info", "[]");
    setConfig("COLORS.presets", R"([[{"name": "a"}], [{"name": "b"}], [{"name": "c"}], [{"name": "d"}]])");

    EXPECT_EQ(held.shopValues.at(0), 4321);
    // No value is compared from here on: the run, now without listed bots and with bare colour
    // presets, and the way back to the menu only have to keep working.
    runFor(8);
    AppScene::instance->loadMainMenuFromResult();
    runFor(3);
}

TEST_F(GameConfigTest, LookupsUseTheCurrentValues)
{
    launch();
    const GameConfig& config = *GameConfig::getInstance();

    // -1 is none of the expected results, so an output left unwritten would show.
    float minY = -1, maxY = -1, slomo = -1;
    config.getJumpSlomo(10, minY, maxY, slomo);
    EXPECT_THAT((std::array{minY, maxY, slomo}), testing::Pointwise(testing::FloatEq(), {0.f, 0.225f, 3.5f}));
    EXPECT_FLOAT_EQ(config.getTimeMinMaxData(22.5f).min, 1.5f);
    EXPECT_FLOAT_EQ(config.getTimeMinMaxData(22.5f).max, 3.5f);
    EXPECT_EQ(config.getAchievementData("tap3"), 800000);
    EXPECT_EQ(config.getCountry("FR"), "France");
    // Country codes are matched by case, and an unknown one gives an empty name.
    EXPECT_EQ(config.getCountry("fr"), "");

    const SheepParameters copy = config.sheep().characters.front();
    EXPECT_NEAR(copy.getWeight(), 1.67, 1e-5);
    setConfig("SHEEP.parameters.weight", R"({"min": 1, "max": 3})");
    // The copy keeps its own 0.45 but takes the range from the current configuration at each call:
    // 1 + 0.45 * (3 - 1) = 1.9.
    EXPECT_NEAR(copy.getWeight(), 1.9, 1e-5);
}

TEST_F(GameConfigTest, MenuButtonsAppearByCountOrByRuns)
{
    struct Case {
        const char* button;
        int amount;
        int runs;
        bool shown;
    };
    launch();
    // For friend 30 runs are enough with an amount of 0, potions takes either one item or 20 runs,
    // and leaderboard needs both an amount of 3 and 15 runs.
    for (const auto& [button, amount, runs, shown] :
         {Case{"friend", 0, 29, false}, Case{"friend", 0, 30, true}, Case{"potions", 1, 0, true},
          Case{"potions", 0, 19, false}, Case{"potions", 0, 20, true}, Case{"leaderboard", 3, 14, false},
          Case{"leaderboard", 2, 15, false}, Case{"leaderboard", 3, 15, true}}) {
        // Only the amount is passed to check(); the runs have to be in the saved launches before
        // the call.
        SaveManager::instance->saveInt("launches", runs);
        EXPECT_EQ(GameConfig::getInstance()->etc().menuShow.at(button).check(amount), shown)
            << button << ' ' << amount << ' ' << runs;
    }
}

} // namespace
