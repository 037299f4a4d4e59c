/*
 * Drives the game's economy screens as a player would and photographs each state at several window
 * sizes. Each test first presets saved values, then boots, opens a screen by taps and waits until
 * the wanted moment of an animation before calling look(). That one function does the common
 * checks on layout and draw calls, so most steps here matter for the state they bring about rather
 * than for a result of their own. The presets have to come before the boot, because the game reads
 * its save when it starts.
 */
#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/chest/ChestCard.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/render/Renderer.h"
#include "support/EconomyFixture.h"
#include "support/LayoutCheck.h"
#include "upgrade/UpgradeManager.h"
#include "utils/SheepId.h"

namespace {

/// Walks through every state of the shop, the potions, the wheel, the chests and the achievements at one screen size.
class EconomyScreensTest : public EconomyFixture, public testing::WithParamInterface<engine::PixelSize> {
public:
    // Set in the constructor, since GoogleTest runs it before SetUp() and the size is then known
    // before a game is started.
    EconomyScreensTest() { windowSize = GetParam(); }

    /// Saves a screenshot, checks that its labels and buttons have room, and holds the frame to the budget of draw
    /// calls.
    void look(const std::string& name)
    {
        constexpr int MAX_DRAW_CALLS = 80;
        // The width keeps the pictures of the different window sizes apart.
        const std::string picture = name + ' ' + std::to_string(windowSize.width);
        screenshot(picture);
        LayoutCheck::expectRoom(*AppScene::instance, picture);
        // Draws one more frame, so that the statistics read next belong to a normal frame of this
        // screen.
        step(1, engine::Drawing::Shown);
        const int drawCalls = engine::renderer().getStats().drawCalls;
        RecordProperty(name, drawCalls);
        // An EXPECT rather than an ASSERT, so one costly screen does not keep the rest of the walk
        // from being checked.
        EXPECT_LE(drawCalls, MAX_DRAW_CALLS) << name;
    }
};

TEST_P(EconomyScreensTest, Shop)
{
    presetSaved("money", 32);
    presetSaved("crystall", 1000);
    bootToMenu();
    openShop();
    look("shop fresh");
    choose(LineKind::Hat, 3);
    choose(LineKind::Hand, 3);
    look("shop for sale");
    tapText("Buy");
    // The short wait catches the outfit just after the purchase; the longer one below lets that
    // pass before the next choice.
    runFor(1.3f);
    look("shop outfit");
    runFor(3);
    choose(LineKind::Hat, 20);
    look("shop hidden items");
    choose(LineKind::Sheep, SheepIds::Cat1);
    look("shop locked character");
    // The items are unlocked while the shop is closed, so that opening it again has something new
    // to present.
    goHome();

    // Runs through the ids from the black sheep to the pig, both included.
    for (SheepId id = SheepIds::BlackSheep; id <= SheepIds::Pig; ++id)
        slot(LineKind::Sheep, id).unlock();
    for (const int type : {7, 16}) {
        slot(LineKind::Hat, type).unlock();
        slot(LineKind::Hand, type).unlock();
    }
    openShop();
    look("shop new item");
    runFor(9);
    choose(LineKind::Sheep, SheepIds::Cat1);
    choose(LineKind::Hat, 7);
    look("shop well stocked");
}

TEST_P(EconomyScreensTest, Potions)
{
    presetSaved("potions", "2*0|0*0|1*0|");
    presetSaved("time", 400);
    // Applied on top of the two saved values, so that the menu has potions to hint at.
    presetExperiencedPlayer(31);
    bootToMenu();
    runFor(1);
    look("hint potions");
    openPotions();
    look("potions");
    for (const PotionIcon* icon : PotionsMenu::instance->getIcons())
        tap(icon->convertToWorldSpace({}));
    runFor(0.5f);
    look("potions described");
    goHome();
    runFor(2);
    look("hint friends");

    startRun();
    tapFrame("potions button.png");
    runFor(0.8f);
    look("potions in a run");
}

TEST_P(EconomyScreensTest, WheelAndChest)
{
    presetSaved("crystall", 60);
    presetSaved("money", 800);
    presetSaved("levelSaveKey", 20);
    bootToMenu();
    runFor(1);
    look("hint shop");
    // No tokens are saved, so the wheel has to offer spins for sale; the crystals preset above pay
    // for them.
    openWheel();
    look("wheel without tokens");
    tapText("Buy\nspins");
    runFor(2.7f);
    look("wheel");
    tap(screenCenter());
    runFor(1);
    look("wheel turning");

    // The wheel opens the chest menu by itself when it comes to rest. How long that takes is not
    // fixed, so the test waits for the menu and gives up here if it never appears.
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }));
    runFor(1.05f);
    look("chest closed");
    tapFrame("chest body3.png");
    runFor(1.15f);
    look("chest opening");
    runFor(1.5f);
    look("chest cards");
    // Each card is turned, photographed and its prize collected before the next is touched. The
    // index in the name keeps the pictures of the cards apart.
    for (const ChestCard* card : ChestMenu::instance->getCards()) {
        turnCard(card);
        runFor(1.3f);
        look("chest prize " + std::to_string(card->getIndex()));
        collectPrize();
    }
    look("chest emptied");
}

TEST_P(EconomyScreensTest, SmallChestsAndTheirPrizes)
{
    presetSaved("tokens", 1);
    bootToMenu();
    openWheel();
    ChestMenu& chest = *ChestMenu::instance;
    for (const ChestType type : {ChestType::Wooden, ChestType::Silver}) {
        // The pictures of the chests are numbered one higher than the values of the enum.
        const std::string number = std::to_string(static_cast<int>(type) + 1);
        // Plays the win directly, so that the kind of chest does not depend on where the wheel
        // would stop.
        SpinWheel::instance->playWinAnimation(type);
        MenuManager::instance->show(&chest);
        runFor(1);
        tapFrame("chest body" + number + ".png");
        runFor(1.05f);
        look("small chest " + number + " opening");
        runFor(1.5f);
        look("small chest " + number + " cards");
        // Only the wooden chest is closed, to make room for the next one. The silver chest stays
        // open because the prizes below are shown on its cards.
        if (type == ChestType::Wooden)
            chest.killMenu();
    }
    using enum ChestReward;
    // Names the prizes one by one, so each picture is seen without waiting for chance to draw it.
    for (const ChestPrize prize : {ChestPrize{ShieldPotion}, ChestPrize{LuckPotion}, ChestPrize{ScorePotion},
                                   ChestPrize{Crystall, 10}, ChestPrize{Crystall2, 20}, ChestPrize{Token}}) {
        // True only for the first prize: one card has to be turned once, and the later prizes play
        // on after it.
        if (prize.reward == ShieldPotion)
            turnCard(chest.getCards().front());
        chest.playWinAnimation(prize);
        runFor(1);
        look("won " + std::to_string(static_cast<int>(prize.reward)));
    }
}

TEST_P(EconomyScreensTest, FreeGiftAndVideoOffer)
{
    bootToMenu();
    // The clock is moved while the game is running, so the offer has to appear without a restart.
    advanceClock(std::chrono::hours(6));
    runFor(1);
    openWheel();
    look("wheel video offer");
    EXPECT_TRUE(showsText("Watch\nvideo"));
    goHome();
    startRun();
    fallWithScore(1);
    skipToButtons();
    runFor(3);
    look("gift ready");
}

TEST_P(EconomyScreensTest, LevelChests)
{
    presetSaved("levelSaveKey", 1);
    presetSaved("goldenSpawnCardSaveKey", 2);
    // Together with the next line this takes chance out of the test: every choice but one has a
    // probability of 0, so the chest and its prizes are known beforehand.
    setConfig("CARDS_CHESTS.cardProbabilities.goldenChest", "[100, 0, 0]");
    setConfig("CARDS_CHESTS.prizeProbabilities.wooden", R"({"shieldPotion": 0, "exp": 1, "collectable": 0})");
    boot();
    // A score of 300 is enough to lift the player from the saved level to the next, which brings
    // up the chest.
    fallWithScore(300);
    skipToButtons();
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }));
    runFor(1);
    look("chest new level");
    openChest();
    for (const ChestCard* card : ChestMenu::instance->getCards()) {
        turnCard(card);
        tapText("Collect");
        runFor(0.6f);
        // The coins are in the air only shortly after the tap, and only for prizes that pay coins.
        // The wait after it lets the card finish before the next is turned.
        if (isCoinReward(card->getPrize().reward))
            look("chest coins flying");
        runFor(2);
    }
    // The new character is announced only after the cards, with a delay that is not fixed.
    ASSERT_TRUE(runUntil([this] { return showsText("You won new character!"); }));
    runFor(1.5f);
    look("chest character");
}

TEST_P(EconomyScreensTest, Achievements)
{
    presetSaved("collectables1SaveKey", 200);
    presetSaved("collectables3SaveKey", 320);
    presetSaved("collectables0SaveKey", 2000);
    presetSaved("best_score", 85);
    presetSaved("taps", 30000);
    presetSaved("swipes", 140);
    presetSaved("achivementSaveKey", "00100011000100");
    bootToMenu();
    openAchievements();
    look("achievements presenting");
    runFor(3);
    look("achievements middle");
    tapText("Collect");
    runFor(0.6f);
    look("achievements collecting");
    // The same points serve a window only 640 pixels high, so they are in the scene's units and
    // not in pixels.
    for (int i = 0; i < 3; ++i)
        swipe({320, 700}, {320, 200});
    look("achievements top");
    // Twice as many swipes as before, because the list now has to travel from one end past the
    // middle to the other. Swipes beyond the end do no harm.
    for (int i = 0; i < 6; ++i)
        swipe({320, 200}, {320, 700});
    look("achievements end");
    EXPECT_TRUE(showsText("Beat 3 friends results!"));
}

// The last argument names each run by its width. Widths must therefore differ, as GoogleTest does
// not accept two runs of the same name.
INSTANTIATE_TEST_SUITE_P(Sizes, EconomyScreensTest,
                         testing::Values(engine::PixelSize{640, 960}, engine::PixelSize{720, 1560},
                                         engine::PixelSize{480, 640}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
