#include "CrowdedFixture.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/AchievementNotificationMessage.h"
#include "display/gui/notifications/AnimatedNotificationMessage.h"
#include "display/gui/notifications/MessageBudget.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "social/SocialManager.h"
#include "upgrade/Achievement.h"
#include "upgrade/SaveManager.h"

#include <gmock/gmock.h>

using namespace testing;
using enum NotificationMessageLayer;

namespace {

NotificationMenu& overlay()
{
    return *NotificationMenu::instance;
}

/// From the top.
std::vector<BaseNotificationMessage*> shown(NotificationMessageLayer layer)
{
    std::vector<BaseNotificationMessage*> messages = overlay().messages(layer);
    // Messages that the layer holds but does not show are dropped first, so the indices and sizes
    // in the tests count visible ones only.
    std::erase_if(messages, [](const BaseNotificationMessage* message) { return !message->isShown(); });
    std::ranges::sort(messages, std::greater(), &BaseNotificationMessage::getPositionY);
    return messages;
}

// Needs a booted game, since the achievements belong to the menu. The provider's answer is
// ignored, so a refused repeat goes unnoticed here; an index out of range throws.
void announceAchievements(std::initializer_list<int> indices)
{
    for (const int index : indices)
        overlay().achievementProvider().tryAddNotification(
            AchievementMenu::instance->getAchievements().at(index).get());
}

} // namespace

TEST(MessageBudgetTest, MessagesAreDrawnByWeightWhileTheyFit)
{
    int bonusesShown = 0;
    for (int i = 0; i < 1000; ++i) {
        // Two messages of 196 fit into 576, as three would need 588. The third kind has none
        // waiting and is never drawn, and the second has just one, so it cannot fill both places.
        const std::vector<int> counts =
            precalcMessages({{3, 3, 196, 0.75f}, {1, 3, 196, 0.5f}, {0, 3, 196, 0.5f}}, 576);
        ASSERT_THAT(counts, AnyOf(ElementsAre(2, 0, 0), ElementsAre(1, 1, 0)));
        bonusesShown += counts[1];
    }
    // The second kind is drawn with a chance of 0.5 / 1.25 = 0.4 each time. It misses both draws
    // with 0.6 * 0.6 = 0.36, which leaves 0.64, or 640 of 1000. The spread is about 15, so 70
    // leaves ample room for chance.
    EXPECT_NEAR(bonusesShown, 640, 70);
    // Five messages of 100 would fit and nine wait, but the limit of 2 decides.
    EXPECT_THAT(precalcMessages({{9, 2, 100, 0.5f}}, 576), ElementsAre(2));
}

TEST_P(AtEachSizeTest, AFriendsBannerExplainsItselfTheFirstTime)
{
    service.edit([](ServiceModel& model) {
        model.notifications = {{PLAYER, "2", 1, 2480, 20}, {PLAYER, "2", 0, 35, 4}};
    });
    boot();
    logIn();
    runOnline(1.5f);
    revisitMainMenu();
    runOnline(2);
    ASSERT_THAT(shown(Banners), SizeIs(2));
    EXPECT_TRUE(overlay().hasHintMessages());
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Александра will get")));
    picture("banner-hint");

    // A tap on the open hint closes it and starts no run.
    tap({100, shown(Banners)[0]->getPositionY() - 200});
    runOnline(0.6f);
    EXPECT_FALSE(overlay().hasHintMessages());
    EXPECT_FALSE(MainMenu::instance->isPlayStarted());
    picture("banner-friends");

    // Remembered before the tap: once a banner is answered, the remaining one must stand in the
    // top place.
    const float topY = shown(Banners)[0]->getPositionY();
    tapFrame("dislike0001.png");
    runOnline(1.2f);
    ASSERT_THAT(shown(Banners), SizeIs(1));
    EXPECT_FLOAT_EQ(shown(Banners)[0]->getPositionY(), topY);
    // The banner still on the screen counts here: a notice stays in its provider's queue while it
    // is shown.
    EXPECT_THAT(overlay().friendProvider().queue(), SizeIs(1));
}

TEST_P(AtEachSizeTest, BonusBannersComeBelowTheAchievementStrips)
{
    boot();
    logIn();
    service.edit([](ServiceModel& model) {
        // The third bonus was taken by the player and must give no banner. The second is worth 0
        // and still gives one, worded "no bonus".
        model.bonuses = {{PLAYER, "3", "3", 5}, {PLAYER, "5", "5", 0}, {PLAYER, "6", PLAYER, 10}};
    });
    // The login came before the edit, so the new bonuses have to be fetched explicitly, and the
    // answer awaited, before the menu is visited again.
    SocialManager::instance->updateBonuses();
    waitForNetwork();
    announceAchievements({4});
    revisitMainMenu();
    runOnline(2);
    ASSERT_THAT(shown(Banners), SizeIs(2)) << "the bonus that the player took is no news";
    EXPECT_THAT(shownTexts(), IsSupersetOf({EndsWith("and gave you +5%"), EndsWith("and gave you no bonus")}));
    picture("banner-bonus");

    tap({100, shown(Banners)[1]->getPositionY()});
    runOnline(0.6f);
    picture("banner-bonus-hint");
    tapFrame("button yes small.png");
    runOnline(1);
    EXPECT_THAT(shown(Banners), SizeIs(1));

    tap({200, shown(Strips).at(0)->getPositionY() + 20});
    EXPECT_TRUE(AchievementMenu::instance->getIsActive());
}

using NotificationsTest = CrowdedFixture;

TEST_F(NotificationsTest, StripsArriveOneAfterAnotherAndLeaveWhenARunStarts)
{
    windowSize = {640, 1152};
    boot();
    // Index 9 comes twice and the repeat is refused, so three strips remain: two are shown and one
    // waits.
    announceAchievements({0, 9, 20, 9});
    runFor(0.9f);
    // At this moment a second strip is still above the one that has reached the upper resting
    // place, hence index 1.
    const float topY = shown(Strips).at(1)->getPositionY();
    runFor(1.2f);
    EXPECT_THAT(shown(Strips), ElementsAre(Property(&engine::Node::getPositionY, FloatEq(topY)),
                                           Property(&engine::Node::getPositionY, FloatEq(topY - 106))));
    EXPECT_EQ(overlay().getQueueMessageCount(), 1);
    screenshot("strips");

    tap({320, 300});
    runFor(0.5f);
    // The text must be gone for the waiting strip too, not just for the two that were visible.
    EXPECT_THAT(shownTexts(), Each(Not(StartsWith("Achievement unlocked"))));
}

TEST_F(NotificationsTest, AShortScreenStillHasRoomForOneStrip)
{
    windowSize = {800, 600};
    boot();
    announceAchievements({0, 9});
    // As long as the 0.9 and 1.2 seconds after which a tall screen shows two strips, so the second
    // is missing for want of room and not of time.
    runFor(2.1f);
    EXPECT_THAT(shown(Strips), SizeIs(1));
    EXPECT_EQ(overlay().getQueueMessageCount(), 1);
    screenshot("strip-short-screen");
}

TEST_F(NotificationsTest, EveryAchievementsTextFitsItsStrip)
{
    boot();
    announceAchievements({0});
    runFor(1);
    auto& strip = static_cast<AchievementNotificationMessage&>(*shown(Strips).at(0));
    for (const auto& achievement : AchievementMenu::instance->getAchievements()) {
        // One strip is reused for each text: it is killed before it is initialised again, and then
        // given a moment to show the new label.
        strip.kill();
        strip.init(*achievement, 0);
        runFor(0.1f);
        const std::string text = "Achievement unlocked: " + achievement->getDescription();
        const engine::Node* label = findText(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_LE(label->getBoundingBox().height, strip.getHeight()) << text;
    }
}

TEST_F(NotificationsTest, AFullQueueStopsTheFetchingAndARepeatIsRefused)
{
    service.edit([](ServiceModel& model) {
        // The first two differ only in the score, 9 against 8, and count as the same notice. That
        // leaves three, which fill the queue.
        model.notifications = {
            {PLAYER, "1", 0, 9, 1}, {PLAYER, "1", 0, 8, 1}, {PLAYER, "1", 1, 9, 1}, {PLAYER, "2", 1, 9, 1}};
    });
    boot();
    logIn();
    runOnline(2);
    // With the queue full, this notice must not get in on the next visit to the menu.
    service.edit([](ServiceModel& model) { model.notifications.push_back({PLAYER, "3", 1, 9, 1}); });
    revisitMainMenu();
    runOnline(2);
    EXPECT_THAT(overlay().friendProvider().queue(), SizeIs(3));
}

TEST_F(NotificationsTest, TheGiftIsOfferedAfterARunAndTheOverlayThenHidesItself)
{
    presetSaved("prize_index", 0);
    presetSaved("prize_time", "1");
    boot();
    playRun(0);
    ASSERT_TRUE(runUntil([] { return overlay().getIsActive(); }));
    // The overlay has one second to switch itself off after it was seen active; nothing is tapped.
    EXPECT_TRUE(runUntil([] { return !overlay().getIsActive(); }, 1));
    runFor(1);

    EXPECT_EQ(SaveManager::instance->getInt("hasFreeGift"), 1);
    EXPECT_EQ(host.analytics.count("Show Notification Message"), 1);
    EXPECT_TRUE(ResultMenu::instance->isGiftButtonVisible());
}
