/*
 * Tests the wheel of fortune at two levels. The rule tests call WheelRules directly with seeded
 * random numbers and check odds, targets and shortened spins. The others play in a booted game: a
 * token pays for a spin, the spin ends in a chest, and the chest hands out its cards before the
 * wheel is free again. Much of the checking concerns what is saved at which moment, so that an
 * interrupted spin neither costs a token nor pays twice.
 */
#include "display/gui/wheel/SpinWheel.h"

#include "display/fx/FireworkParticle.h"
#include "display/gui/MenuManager.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/WheelSector.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EconomyFixture.h"
#include "support/KilledChild.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

#include <bit>

namespace {

TEST(WheelRulesTest, ChestsAreWonInProportionToTheirSectors)
{
    // A fixed seed makes the counts repeatable. Of 16000 spins about 6000, 6000 and 4000 should
    // win the three chests, each within 240.
    GameUtils::initRandom(7);
    constexpr int SPINS = 16000;
    std::array<int, 3> chests{};
    for (int spin = 0; spin < SPINS; ++spin) {
        const auto prizes = WheelRules::dealPrizes();
        // The direction alternates between -1 and 1 from spin to spin.
        const auto motion = WheelRules::drawSpin(337.5f, spin % 2 * 2 - 1, [](int) { return true; });
        ++chests[static_cast<std::size_t>(prizes[WheelRules::sectorAt(motion.target)])];
    }
    EXPECT_NEAR(chests[0], SPINS * 3. / 8, SPINS * 0.015);
    EXPECT_NEAR(chests[1], SPINS * 3. / 8, SPINS * 0.015);
    EXPECT_NEAR(chests[2], SPINS * 2. / 8, SPINS * 0.015);
}

TEST(WheelRulesTest, ASpinPassesOverOneNumberAndIsDrawnFromTheNext)
{
    // The bits are one step below those of 1.6f, the nearest neighbour towards zero. The target is
    // compared exactly, so this last bit matters.
    const float belowOnePointSix = std::bit_cast<float>(0x3FCCCCCC);
    int targetsApart = 0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        // Replays the numbers drawSpin is going to see: the first is thrown away and the second is
        // the force. Seeding again below starts the same sequence over.
        GameUtils::initRandom(seed);
        (void)GameUtils::random();
        const float force = GameUtils::random();
        // With a force of 0.5 this is about 4.4 turns, stretched by 1.15 to 5.06, or 1821.6
        // degrees; going backwards from 100 the target is near -1721.6. The same spin lasts 3
        // seconds.
        const auto expected = [force](float extraTurns) { return 100 - (force * extraTurns + 3.6f) * 1.15f * 360; };

        GameUtils::initRandom(seed);
        const auto spin = WheelRules::drawSpin(100, -1, [](int) { return true; });
        ASSERT_EQ(spin.target, expected(belowOnePointSix)) << seed;
        ASSERT_EQ(spin.seconds, force + 2.5f) << seed;
        // For many forces both constants round to the same target. Unless at least one seed
        // separates them, the exact comparison above would prove nothing about the constant.
        targetsApart += expected(belowOnePointSix) != expected(1.6f) ? 1 : 0;
    }
    EXPECT_GT(targetsApart, 0) << "some of the seeds tell the two constants apart";
}

TEST(WheelRulesTest, AShortenedSpinKeepsItsDirectionAndItsSector)
{
    GameUtils::initRandom(7);
    for (int i = 0; i < 2000; ++i) {
        const int direction = i % 2 * 2 - 1;
        const auto spin = WheelRules::drawSpin(360 * GameUtils::random(), direction, [](int) { return true; });
        // The angle at which the spin is cut short is drawn independently of the spin, so it can
        // lie anywhere on the wheel.
        const float angle = 360 * GameUtils::random();
        const auto rest = WheelRules::shortened(spin, angle, 2);
        ASSERT_EQ(WheelRules::sectorAt(rest.target), WheelRules::sectorAt(spin.target));
        ASSERT_LT(rest.seconds, 1);
        // The remainder brings the difference into the range from -180 to 180. A step from 350 to
        // 10 thus counts as 20 forwards and not as 340 backwards.
        const float firstStep = std::remainder(GameUtils::lerpAngle(rest.start, rest.target, 0.1f) - angle, 360.f);
        ASSERT_GE(firstStep * static_cast<float>(direction), 0) << spin.target << " from " << angle;
    }
}

class SpinWheelTest : public EconomyFixture {
public:
    static SpinWheel& wheel() { return *SpinWheel::instance; }

    // The saved values must be in place before the game boots. The default of 20 spins lies well
    // past spins 5 and 6, which are golden whatever the wheel shows.
    void openWithTokens(int tokens, int spinsMade = 20)
    {
        presetSaved("tokens", tokens);
        presetSaved("spinAmount", spinsMade);
        bootToMenu();
        openWheel();
    }

    /// The chest that is drawn nearest to the arrow's tip.
    static ChestType chestUnderArrow()
    {
        // The map is sorted by distance, so its first entry is the nearest chest.
        std::map<float, ChestType> byDistance;
        for (const ChestType type : {ChestType::Wooden, ChestType::Silver, ChestType::Golden}) {
            const std::string frame = "chest spin " + std::to_string(static_cast<int>(type) + 1) + ".png";
            for (const engine::Node* chest : NodeSearch::withFrame(wheel(), frame))
                byDistance[chest->getParent()->convertToWorldSpace({}).distanceTo({320, 660.4f})] = type;
        }
        // A wheel at rest has a chest within one unit of the arrow's tip; a greater distance means
        // it stopped between sectors or is still turning.
        EXPECT_LT(byDistance.begin()->first, 1) << "the wheel has not snapped";
        return byDistance.begin()->second;
    }
};

TEST_F(SpinWheelTest, ATokenIsBoughtAndTheWheelPaysTheChestUnderItsArrow)
{
    // Enough for one token at 50 crystals. The second tap finds none left and must change nothing,
    // so one token is there after the restart.
    presetSaved("crystall", 50);
    openWithTokens(0);
    tapText("Buy\nspins");
    tapText("Buy\nspins");
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 0);
    restart();
    EXPECT_EQ(UpgradeManager::instance->getTokens(), 1);
    UpgradeManager::instance->addTokens(3);
    runFor(1.5f);
    openWheel();

    for (int spin = 0; spin < 4; ++spin) {
        ASSERT_TRUE(runUntil([] { return wheel().canRotate(); }, 2));
        const int tokens = UpgradeManager::instance->getTokens();
        tap(screenCenter());
        EXPECT_EQ(UpgradeManager::instance->getTokens(), tokens - 1);
        runFor(0.4f);
        // Every second spin is tapped again while it turns, which shortens it. That is why the
        // chest has to appear within 1.8 seconds instead of 4.
        if (spin % 2 == 1)
            tap(screenCenter());
        ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, spin % 2 == 1 ? 1.8f : 4));
        step();
        const ChestType won = chestUnderArrow();
        EXPECT_EQ(ChestMenu::instance->getChestType(), won);
        // The number of cards grows with the type's value, from one for the first chest to three
        // for the golden one.
        EXPECT_EQ(emptyChest().size(), static_cast<std::size_t>(won) + 1);
    }
}

TEST_F(SpinWheelTest, TheConfiguredSpinsAreGoldenAndTheirItemLeadsToTheShop)
{
    openWithTokens(3, 5);
    // Starts with five spins made, so the two spins here are those at counts 5 and 6; both must
    // give the three cards of a golden chest.
    for (int spin = 5; spin <= 6; ++spin) {
        ASSERT_TRUE(runUntil([] { return wheel().canRotate(); }, 2));
        tap(screenCenter());
        EXPECT_EQ(emptyChest().size(), 3U);
    }
    EXPECT_EQ(SaveManager::instance->getInt("spinAmount"), 7);
    step();
    goHome();
    EXPECT_TRUE(Shop::instance->isPresentingUnlocks());
}

TEST_F(SpinWheelTest, AKillBeforeTheChestHasLeftLeavesTheTokenUnspent)
{
    // The moments of one spin, in the order in which spinOnce reaches them.
    enum Moment { ReadyToSpin, Spinning, ChestShown, CardTurned, ChestGone };
    const auto spinOnce = [this](const KilledChild::Reach& reach) {
        openWithTokens(2);
        ASSERT_TRUE(runUntil([] { return wheel().canRotate(); }, 2));
        reach(ReadyToSpin);
        tap(screenCenter());
        runFor(0.5f);
        reach(Spinning);
        ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 6));
        reach(ChestShown);
        openChest();
        for (const ChestCard* card : ChestMenu::instance->getCards()) {
            turnCard(card);
            reach(CardTurned);
            collectPrize();
        }
        ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsNotActive(); }, 3));
        reach(ChestGone);
    };
    // Opens the store afresh from the data folder, so it sees what reached the disk and not what a
    // running game holds in memory.
    const auto savedText = [this] {
        const engine::KeyValueStore store(dataFolder());
        std::string text;
        for (const char* key : {"tokens", "spinAmount", "money", "crystall", "potions", "goldenSpawnCardSaveKey",
                                "silverSpawnCardSaveKey", "shop"})
            text += std::string(key) + '=' + store.getString(key) + ' ';
        return text;
    };

    ASSERT_TRUE(KilledChild::killAt(ReadyToSpin, spinOnce));
    // The state at ReadyToSpin is the yardstick, since booting and opening the wheel may save
    // things of their own.
    const std::string before = savedText();
    // Tokens, spin count and winnings must all be untouched up to here, even with a card already
    // turned. They are saved together only once the chest is gone, and the player gets the spin
    // back otherwise.
    for (const Moment moment : {Spinning, ChestShown, CardTurned}) {
        ASSERT_TRUE(KilledChild::killAt(moment, spinOnce)) << moment;
        EXPECT_EQ(savedText(), before) << moment;
    }
    ASSERT_TRUE(KilledChild::killAt(ChestGone, spinOnce));
    const engine::KeyValueStore store(dataFolder());
    // One of two tokens is spent and the count goes from 20 to 21.
    EXPECT_EQ(store.getInt("tokens"), 1);
    EXPECT_EQ(store.getInt("spinAmount"), 21);
}

TEST_F(SpinWheelTest, ASwipeSpinsItTheWayTheFingerGoes)
{
    openWithTokens(2);
    swipe({60, 900}, {580, 900}, 20);
    EXPECT_FALSE(wheel().getIsRotating()) << "beside the wheel, and too slow for a tap";

    swipe({450, 640}, {200, 640});
    ASSERT_TRUE(wheel().getIsRotating());
    const float angle = wheel().getAngle();
    step();
    // The swipe to the left above the wheel's middle turns the angle down. The remainder keeps the
    // sign right when the angle passes from 0 to 360.
    EXPECT_LT(std::remainder(wheel().getAngle() - angle, 360.f), 0);
    EXPECT_EQ(UpgradeManager::instance->getTokens(), 1);
}

TEST_F(SpinWheelTest, TheBackKeyCannotThrowAPaidSpinAway)
{
    openWithTokens(1);
    tap(screenCenter());
    runFor(1);
    // Back is pressed in three states: during the spin and on the unemptied chest it must do
    // nothing, and only after the last card does it close the wheel.
    pressBack();
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 4));
    runFor(1);
    pressBack();
    ASSERT_TRUE(ChestMenu::instance->getIsActive());
    EXPECT_FALSE(emptyChest().empty());
    pressBack();
    EXPECT_FALSE(wheel().getIsActive());
}

TEST_F(SpinWheelTest, WithoutTokensItOffersAVideoAndATapBesideLeaves)
{
    // One crystal short of a token's price, so the tap on the button buys nothing.
    presetSaved("crystall", 49);
    openWithTokens(0);
    tapText("Buy\nspins");
    EXPECT_EQ(UpgradeManager::instance->getTokens(), 0);
    // Puts a particle on the wheel by hand, so that there is something for closing to clear away.
    wheel().createObject<FireworkParticle>(320.f, 480.f, &wheel(), &wheel(), 0.f);
    tap({320, 250});
    EXPECT_FALSE(wheel().getIsActive());
    EXPECT_EQ(wheel().countObjects(GameObjectType::Particle), 0) << "what the wheel had is gone with it";

    advanceClock(std::chrono::minutes(10));
    runFor(1.5f);
    openWheel();
    tapText("Watch\nvideo");
    ASSERT_EQ(host.java.videosShown, 1);
    host.java.videoListener->onVideoCompleted();
    runFor(1.2f);
    EXPECT_TRUE(showsText("59"));
    EXPECT_FALSE(showsText("Watch\nvideo"));
}

TEST_F(SpinWheelTest, AVideosFailureThatArrivesDuringTheChestWaitsForItsCards)
{
    presetSaved("crystall", 49);
    presetSaved("spinAmount", 20);
    bootToMenu();
    advanceClock(std::chrono::minutes(10));
    runFor(1.5f);
    openWheel();
    tapText("Watch\nvideo");
    host.java.videoListener->onVideoCompleted();
    runFor(1.2f);
    tapText("Buy\nspins");
    ASSERT_EQ(UpgradeManager::instance->getTokens(), 1);
    ASSERT_TRUE(runUntil([] { return wheel().canRotate(); }, 2));
    tap(screenCenter());
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }, 6));

    // The host tells of a failure after all; the video was still marked as asked for.
    host.java.videoListener->onVideoFail();
    runFor(0.5f);
    ASSERT_TRUE(ChestMenu::instance->getIsActive());
    // The message about the failed video has to queue behind the chest. Shown at once, it would
    // come between the player and cards already paid for.
    EXPECT_TRUE(MenuManager::instance->isWaiting(MenuManager::instance->noAdsMenu));
    const ChestType won = ChestMenu::instance->getChestType();
    EXPECT_EQ(emptyChest().size(), static_cast<std::size_t>(won) + 1);
    EXPECT_TRUE(runUntil([] { return MenuManager::instance->noAdsMenu->getIsActive(); }, 0.1f));
    EXPECT_TRUE(wheel().getIsActive());

    // The spin counts as made in spite of the interruption: the token is gone and the count has
    // risen from 20 to 21.
    restart();
    EXPECT_EQ(UpgradeManager::instance->getTokens(), 0);
    EXPECT_EQ(SaveManager::instance->getInt("spinAmount"), 21);
}

} // namespace
