/*
 * Plays chests from a full level bar to the paid prize and checks that each reward arrives exactly
 * once. The tests fix the card odds in the configuration before the boot, finish a run with a
 * chosen number of coins and turn the cards on the result screen. They then compare the wallet and
 * the save, often after a restart. Other tests disturb the opening with late notices and hasty
 * taps, or follow a won character through the shop into a run and watch the level bar.
 */
#include "display/gui/chest/ChestMenu.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/LayerData.h"
#include "display/gui/MenuManager.h"
#include "display/gui/chest/ChestBar.h"
#include "display/gui/chest/ChestCard.h"
#include "display/gui/chest/ChestPrizes.h"
#include "display/gui/chest/WinScreen.h"
#include "display/gui/popups/CountryPositionMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/shop/ItemPicture.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/SheepObject.h"
#include "support/EconomyFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

using enum ChestReward;

namespace {

// The helpers build on each other: the deck is stacked before boot(), the chest is emptied on the
// result screen, leaveResultScreen() returns to the menu, and only then is the payment checked.
class ChestMenuTest : public EconomyFixture {
public:
    // Looks the instance up at each call, so it still gives the current one after a restart.
    static UpgradeManager& wallet() { return *UpgradeManager::instance; }

    /// Every golden chest then holds its golden card and two of another kind, which pay at these odds.
    void stackTheDeck(const std::string& kind, std::string_view odds)
    {
        // The weights are all or nothing: "wooden" puts 100 on the first entry, and any other kind
        // puts 100 on the second. The third entry gets nothing either way.
        setConfig("CARDS_CHESTS.cardProbabilities.goldenChest", kind == "wooden" ? "[100, 0, 0]" : "[0, 100, 0]");
        setConfig("CARDS_CHESTS.prizeProbabilities." + kind, odds);
    }

    /// The player's first golden chest then holds a hand item, a score potion and crystals.
    void stackTheDeckForAFirstChest()
    {
        stackTheDeck("silver", R"({"luckPotion": 0, "scorePotion": 0, "crystall": 1, "exp2": 0, "collectable": 0})");
    }

    /// After a run of 57 coins: the chest cost its 50 once, and each of its three cards paid.
    void expectTheFirstChestPaidOnceAndInFull()
    {
        // The restart comes first, so the figures below are those that were saved. 57 coins less
        // the 50 for the chest leave 7.
        restart();
        EXPECT_EQ(wallet().getLevel(), 1);
        EXPECT_EQ(wallet().getExp(), 7);
        EXPECT_EQ(wallet().getCrystalls(), 50);
        EXPECT_EQ(SaveManager::instance->getString("potions"), "0*0|1*0|0*0|");
        EXPECT_FALSE(slot(LineKind::Hand, 1).isLocked());
    }

    void leaveResultScreen()
    {
        // The buttons need time to settle before one can be tapped, and the tap reloads the scene,
        // so both waits are needed before the menu is used.
        runFor(4);
        tapFrame("Button menue.png");
        waitForReload();
        runFor(1.5f);
    }
};

TEST_F(ChestMenuTest, AFullBarOpensAChestWhoseCardsPay)
{
    stackTheDeckForAFirstChest();
    boot();
    fallWithScore(57);
    skipToButtons();
    // Asks for exactly three prizes in any order, as the cards' places are not fixed. Only the
    // kinds are compared here; the amounts follow from the wallet afterwards.
    EXPECT_THAT(emptyChest(), testing::UnorderedElementsAre(testing::Field(&ChestPrize::reward, Hand),
                                                            testing::Field(&ChestPrize::reward, ScorePotion),
                                                            testing::Field(&ChestPrize::reward, Crystall)));
    leaveResultScreen();

    expectTheFirstChestPaidOnceAndInFull();
}

/// A notice that the host or the network sends while a chest is open.
struct LateNotice {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    void (*arrive)(RecordingPlatform& host);
    // The text by which the notice is recognised on the screen, line breaks included.
    const char* text;

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const LateNotice& notice, std::ostream* out) { *out << notice.name; }
};

void failTheVideo(RecordingPlatform& host)
{
    // The test has started a video through "Revive" before this is called, so the failure belongs
    // to a real request.
    host.java.videoListener->onVideoFail();
}

void failTheLoginOffline(RecordingPlatform& host)
{
    host.social.listener->onLogin(false, "net::ERR_INTERNET_DISCONNECTED");
}

// The host is not needed here, but the parameter stays so that the function fits the pointer in
// LateNotice.
void tellTheCountryPosition(RecordingPlatform& /*host*/)
{
    CountryPositionMenu::instance->initData(3, "Wales");
    MenuManager::instance->show(MenuManager::instance->countryPositionMenu);
}

class ALateNoticeTest : public ChestMenuTest, public testing::WithParamInterface<LateNotice> {};

TEST_P(ALateNoticeTest, WaitsUntilEveryCardOfTheChestHasPaid)
{
    stackTheDeckForAFirstChest();
    boot();
    fallWithScore(57);
    runFor(0.8f);
    tapText("Revive"); // A video that the host may report as failed long after.
    ASSERT_EQ(host.java.videosShown, 1);
    skipToButtons();
    openChest();
    const std::vector<ChestCard*> cards = ChestMenu::instance->getCards();
    ASSERT_EQ(cards.size(), 3U);
    // One card is paid before the notice arrives and two are still open, which is when an
    // interruption could cost the player prizes.
    turnCard(cards[0]);
    collectPrize();

    GetParam().arrive(host);
    runFor(1);
    ASSERT_TRUE(ChestMenu::instance->getIsActive());
    EXPECT_FALSE(showsText(GetParam().text));
    for (const ChestCard* card : {cards[1], cards[2]}) {
        turnCard(card);
        collectPrize();
    }
    // The order matters: the last card pays, the chest closes, and only then may the notice that
    // was held back appear, within a second.
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsNotActive(); }, 3));
    ASSERT_TRUE(runUntil([this] { return showsText(GetParam().text); }, 1));
    runFor(0.6f);
    screenshot(std::string("late notice ") + GetParam().name);
    // The notice has to be closed before the result screen's own button can be used.
    tapText("Back");
    leaveResultScreen();

    expectTheFirstChestPaidOnceAndInFull();
}

INSTANTIATE_TEST_SUITE_P(Notices, ALateNoticeTest,
                         testing::Values(LateNotice{"NoVideo", failTheVideo, "No ads\navailable\nat the moment!"},
                                         LateNotice{"NoInternet", failTheLoginOffline,
                                                    "No internet\nconnection\nfound!"},
                                         LateNotice{"CountryPosition", tellTheCountryPosition, "Congratulations!"}),
                         [](const testing::TestParamInfo<LateNotice>& info) { return std::string(info.param.name); });

TEST_F(ChestMenuTest, CoinsFromCardsJoinTheRunsCoinsOnce)
{
    stackTheDeck("wooden", R"({"shieldPotion": 0, "exp": 1, "collectable": 0})");
    boot();
    fallWithScore(53);
    skipToButtons();
    emptyChest();
    leaveResultScreen();
    // 53 coins less 50 for the chest leave 3, and the two wooden cards add 20 each, which makes
    // 43. Coins counted twice would give more.
    EXPECT_EQ(wallet().getExp(), 3 + 2 * 20);
}

TEST_F(ChestMenuTest, AHugeCoinPrizeFliesInAFewHundredCoinsThatCountItInFull)
{
    constexpr int PRIZE = 20'000'000;
    stackTheDeck("wooden", R"({"shieldPotion": 0, "exp": 1, "collectable": 0})");
    setConfig("CARDS_CHESTS.rewards.exp", std::to_string(PRIZE));
    boot();
    fallWithScore(53);
    skipToButtons();
    openChest();
    // A card's prize is drawn as it turns.
    for (const ChestCard* card : ChestMenu::instance->getCards()) {
        turnCard(card);
        // Stops with the coin prize shown but not collected. Only one of the three cards is not
        // wooden, so a coin card turns up by the second turn at the latest.
        if (card->getPrize().reward == Exp)
            break;
        collectPrize();
    }
    ASSERT_TRUE(showsText("Collect"));
    const WinScreen* counter = NodeSearch::ofType<WinScreen>(*AppScene::instance).front();
    const int before = counter->getCoins();

    // The coins belong to the run under the result screen.
    const auto coinsInFlight = [] { return LevelScene::instance->countObjects(GameObjectType::MovingCoin); };
    tapText("Collect");
    step();
    EXPECT_GT(coinsInFlight(), 100);
    // With 500 coins at most, one coin has to stand for 40,000 or more on average. A coin object
    // for each unit would mean 20 million of them.
    EXPECT_LE(coinsInFlight(), 500);
    ASSERT_TRUE(runUntil([&] { return coinsInFlight() == 0; }, 10));
    // The comparison is exact, so whatever is left over when the prize is split among the coins
    // must be counted as well.
    EXPECT_EQ(counter->getCoins(), before + PRIZE);
}

TEST_F(ChestMenuTest, SeasonalItemsGoToTheSeasonThatStillNeedsThem)
{
    // Seasons 0, 1 and 3 are given 5,000 items each, so season 2 is the only one still in need.
    for (const char* done : {"collectables0SaveKey", "collectables1SaveKey", "collectables3SaveKey"})
        presetSaved(done, 5000);
    presetSaved("goldenSpawnCardSaveKey", 9);
    setConfig("CARDS_CHESTS.prizeProbabilities.golden",
              R"({"crystall2": 0, "hat": 0, "hand": 0, "token": 0, "collectable": 1})");
    boot();
    for (int card = 0; card < 10; ++card) {
        bool itemAllowed = false;
        ChestPrizes::pay(ChestPrizes::draw(ChestType::Golden, itemAllowed));
    }
    // Ten draws of 20 items each must all land in season 2, making 200.
    EXPECT_EQ(SaveManager::instance->getInt("collectables2SaveKey"), 10 * 20);
}

TEST_F(ChestMenuTest, ImpatientTapsSkipTheOpeningButTurnOneCardAtATime)
{
    boot();
    fallWithScore(50);
    skipToButtons();
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }));
    runFor(1);
    tapFrame("chest body3.png");
    tap({20, 900});
    const std::vector<ChestCard*> cards = ChestMenu::instance->getCards();
    ASSERT_EQ(cards.size(), 3U);

    // The 120 taps go round the three cards, 40 on each, yet only one opening may be logged while
    // its prize waits to be collected.
    for (int frame = 0; frame < 120; ++frame)
        tap(cards[frame % 3]->convertToWorldSpace({}));
    // The back button must not close the chest over an uncollected prize, so "Collect" has to be
    // there still.
    pressBack();
    EXPECT_EQ(diagnostics.countLogged("open card"), 1);
    EXPECT_TRUE(showsText("Collect"));
}

TEST_F(ChestMenuTest, ACharacterIsWonChosenDressedAndPlayed)
{
    presetSaved("levelSaveKey", 2);
    presetSaved("crystall", 500);
    boot();
    fallWithScore(180);
    skipToButtons();
    EXPECT_TRUE(showsFrame("bar character0002.png"));
    ASSERT_TRUE(runUntil([this] { return showsText("Collect"); }));
    runFor(0.5f);
    // The position is kept because the text may be gone after the first tap, and looking it up
    // again for the second would then fail.
    const engine::Vec2 collect = NodeSearch::boundsOnScreen(*findText("Collect")).center();
    tap(collect);
    tap(collect);
    EXPECT_EQ(wallet().getCharacterUnlockCount(), 2) << "a double tap wins one character";
    leaveResultScreen();

    openShop();
    choose(LineKind::Sheep, SheepIds::UsualSheep);
    choose(LineKind::Sheep, SheepIds::BlackSheep);
    choose(LineKind::Hat, 4);
    choose(LineKind::Hand, 5);
    tapText("Buy");
    runFor(1.2f);
    tapFrame("play_button0001.png");

    // The character, hat and hand item must come from the save and not from the shop's state, so
    // the run is started only after a restart.
    restart();
    runFor(1.5f);
    startRun();
    engine::Node& character = *LevelScene::instance->sheep->getSprite();
    EXPECT_EQ(LevelScene::instance->sheep->data.id, SheepIds::BlackSheep);
    // Slots are one ahead of the clips: hat 4 is drawn with clip 3, and hand item 5 with clip 4.
    EXPECT_EQ(NodeSearch::withFrame(character, ItemPicture::clips(LineKind::Hat)[3].frameName).size(), 1U);
    EXPECT_EQ(NodeSearch::withFrame(character, ItemPicture::clips(LineKind::Hand)[4].frameName).size(), 1U);
}

TEST_F(ChestMenuTest, TheLevelBarOffersTheCharacterThatItsLevelUnlocks)
{
    presetSaved("levelSaveKey", 2);
    bootToMenu();
    EXPECT_TRUE(showsFrame("bar character0002.png"));
    // As a new configuration's catch-up would: the level has no character left to give.
    slot(LineKind::Sheep, SheepIds::BlackSheep).unlock();
    step();
    EXPECT_TRUE(showsFrame("golden chest icon.png"));
}

TEST_F(ChestMenuTest, TheLevelBarRisesSmoothlyAndDropsAtOnce)
{
    bootToMenu();
    openShop();
    const ChestBar& bar = *NodeSearch::ofType<ChestBar>(*AppScene::instance).at(0);
    // The first chest costs 50, so this fills the bar. After 12 steps it shows about 0.45 and is
    // still on its way up, where a jump would already show the end value.
    wallet().addExp(50, true);
    step(12);
    EXPECT_NEAR(bar.getShownProgress(), 0.45, 0.01);
    wallet().addLevel();
    step();
    // Exactly zero after a single step, with no tolerance, since the drop is not animated.
    EXPECT_EQ(bar.getShownProgress(), 0);
    EXPECT_TRUE(showsText("Level 2"));
}

} // namespace
