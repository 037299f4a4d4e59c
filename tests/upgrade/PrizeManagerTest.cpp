/*
 * Tests when the free gift can be taken, which reminders are booked and how the countdown reads.
 * The first test plays through the game's screens, and the others call the PrizeManager directly.
 * Settings and saved values are put in place before the game starts, and time is moved on with the
 * fixture's clock.
 */
#include "upgrade/PrizeManager.h"

#include "display/gui/MenuManager.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/wheel/SpinWheel.h"
#include "support/EconomyFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

#include <climits>

using namespace std::chrono_literals;

namespace {

using PrizeManagerTest = EconomyFixture;

TEST_F(PrizeManagerTest, TheGiftComesAfterARunOnceItsTimeIsUp)
{
    boot();
    fallWithScore(1);
    skipToButtons();
    runFor(3);
    EXPECT_TRUE(showsText("Next free gift in"));
    EXPECT_EQ(SaveManager::instance->getInt("hasFreeGift"), 0);

    advanceClock(6h);
    restart();
    startRun();
    fallWithScore(1);
    skipToButtons();
    runFor(3);
    screenshot("free gift");
    tapFrame("wheel button.png");
    waitForReload();
    EXPECT_TRUE(SpinWheel::instance->getIsActive());
    EXPECT_TRUE(MenuManager::instance->localNotificationWarning->getIsActive());

    // Checking after another restart shows that the token and the new wait were saved. The
    // tolerance allows for the time that passes in between.
    restart();
    EXPECT_EQ(UpgradeManager::instance->getTokens(), 1);
    EXPECT_NEAR(PrizeManager::instance->getTimeLeft(), 6 * 3600, 10);
}

TEST_F(PrizeManagerTest, TheLastWaitRepeatsAndOnlyLongOnesBookAReminder)
{
    setConfig("AWARDS.awardTimes", "[30, 59, 60, 480]");
    boot();
    PrizeManager& gift = *PrizeManager::instance;
    const auto& booked = host.java.bookedNotifications;
    // The first wait of 30 is already running, so the first gift moves on to 59. After the last
    // entry 480 repeats. The count stays at 1 because a new booking takes the place of the old
    // one.
    for (const int minutes : {59, 60, 480, 480}) {
        gift.takeBonus();
        EXPECT_EQ(gift.getTimeLeft(), minutes * 60);
        ASSERT_EQ(booked.size(), minutes >= 60 ? 1U : 0U);
        EXPECT_TRUE(booked.empty() || booked.front().delaySeconds == minutes * 60);
    }
    EXPECT_EQ(diagnostics.countLogged("notification show SUCCESS"), 1) << "the warning shows once";

    // With this setting at 0 the wait is as long as before, but no reminder may be booked.
    SaveManager::instance->saveInt("prize_notifications_allowed", 0);
    host.java.bookedNotifications.clear();
    gift.takeBonus();
    EXPECT_TRUE(booked.empty());
}

TEST_F(PrizeManagerTest, AWaitTooLongForTheSecondsOfAnIntIsCutToTheLongestThatFits)
{
    setConfig("AWARDS.awardTimes", "[2147483647]");
    boot();
    PrizeManager::instance->takeBonus();
    // The longest whole number of minutes that fits is 35791394, which is 2147483640 seconds.
    EXPECT_EQ(PrizeManager::instance->getTimeLeft(), INT_MAX / 60 * 60);
    ASSERT_EQ(host.java.bookedNotifications.size(), 1U);
    EXPECT_EQ(host.java.bookedNotifications.front().delaySeconds, INT_MAX / 60 * 60);
}

TEST_F(PrizeManagerTest, TheCountdownDropsWholeDaysAndStopsAtZero)
{
    presetSaved("prize_index", 0);
    // The gift is 5 days, 3 hours, 2 minutes and 1 second away, and the text leaves out the days.
    presetSaved("prize_time", std::to_string(START_TIME + 5 * 86400 + 3 * 3600 + 2 * 60 + 1));
    launch();
    EXPECT_EQ(PrizeManager::instance->getText(), "03:02:01");
    // 200 hours go well past the 123 that were left, so the difference is negative by now.
    advanceClock(200h);
    EXPECT_EQ(PrizeManager::instance->getText(), "00:00:00");
}

} // namespace
