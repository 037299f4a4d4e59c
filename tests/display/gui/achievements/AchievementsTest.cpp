/*
 * Checks how goals turn into achievements: how they are counted, announced, presented in the menu,
 * collected and remembered. The tests store counters before the boot or change them in the running
 * app, then read the state through AchievementMenu and what is visible on the screen. Several
 * restart the app after collecting, so that what they compare comes from the save. Counts of
 * analytics events show that one achievement is reported once, even across such a restart.
 */
#include "display/gui/achievements/AchievementGroup.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "engine/scene/Sprite.h"
#include "support/EconomyFixture.h"
#include "upgrade/Achievement.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

namespace {

class AchievementsTest : public EconomyFixture {
public:
    // The second start would otherwise earn an achievement of its own.
    AchievementsTest() { setConfig("ACHIEVEMENTS.launch1.toAchieve", "40"); }

    // Finds an achievement by its complete description in the menu that exists at the moment. The
    // reference belongs to that menu, so look it up again after a restart. An unknown text throws
    // with the text as message, which fails the test readably.
    static const Achievement& described(std::string_view text)
    {
        const auto& all = AchievementMenu::instance->getAchievements();
        const auto found = std::ranges::find(all, text, &Achievement::getDescription);
        if (found == all.end())
            throw std::out_of_range(std::string(text));
        return **found;
    }

    static int waiting() { return AchievementMenu::instance->getWaitingForCollectAchievements(); }
};

TEST_F(AchievementsTest, OneIsEarnedAnnouncedAndCollected)
{
    boot();
    // 21 points are just over the goal of 20, and the surplus shows up again below as progress
    // towards 50.
    fallWithScore(21);
    skipToButtons();
    runFor(4);
    tapFrame("Button menue.png");
    waitForReload();
    runFor(2);
    ASSERT_TRUE(showsText("Achievement unlocked: Earn 20 score points during a single launch!"));
    tapFrame("achive cell.png");
    runFor(1.5f);
    ASSERT_TRUE(AchievementMenu::instance->getIsActive());
    tapText("Collect");
    step();
    EXPECT_TRUE(showsText("21/50")) << "the next level takes its place";

    restart();
    runFor(2);
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 43);
    // One character for each of 40 achievements: six zeros, a 1 in seventh place and 33 more
    // zeros, so nothing else was marked along with it.
    EXPECT_EQ(SaveManager::instance->getString("achivementSaveKey"), "0000001" + std::string(33, '0'));
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(host.analytics.count("Achieve Achievement"), 1);
}

TEST_F(AchievementsTest, LevelsCountInStepsOrFromZero)
{
    presetSaved("taps", 50999);
    presetSaved("swipes", 499);
    presetSaved("best_score", 85);
    boot();
    // The jumps of earlier levels are taken off: 50,999 taps less 1,000 leave 49,999. The score
    // goal below counts from zero instead and shows the full 85.
    EXPECT_EQ(described("Perform 50000 jumps!").getProgressText(), "49999/50000");
    EXPECT_EQ(described("Perform 800000 jumps!").getProgressText(), "0/800000");
    EXPECT_EQ(described("Avoid 10000 obstacles!").getProgressText(), "0/10000");
    EXPECT_EQ(described("Earn 180 score points during a single launch!").getProgressText(), "85/180");
    EXPECT_EQ(described("Play the game for 20h ").getReward(), 10);
    EXPECT_EQ(waiting(), 4);
    // The 51,000th tap brings the level to 50,000 of 50,000, so the number waiting goes from 4 to
    // 5 once a step has passed.
    SaveManager::instance->increment("taps");
    step();
    EXPECT_EQ(waiting(), 5);
}

TEST_F(AchievementsTest, ACollectedOneIsNeverAnnouncedAgain)
{
    bootToMenu();
    slot(LineKind::Sheep, 1).unlock();
    slot(LineKind::Sheep, 2).unlock();
    step();
    open(AchievementMenu::instance);
    tapText("Collect");

    // The characters are counted only after the achievements have been loaded.
    restart();
    runFor(2);
    EXPECT_TRUE(described("Unlock 2 characters!").isAchieved());
    EXPECT_FALSE(described("Unlock 2 characters!").isNew());
    EXPECT_FALSE(NotificationMenu::instance->getIsActive());
    EXPECT_EQ(host.analytics.count("Achieve Achievement"), 1);
}

TEST_F(AchievementsTest, ASeasonalGoalPaysItsOutfitInsteadOfCrystals)
{
    presetSaved("collectables0SaveKey", 2000);
    bootToMenu();
    openAchievements();
    runFor(1);
    tapText("Collect");
    step();
    EXPECT_TRUE(showsText("Completed!"));
    // Restarting shows that the outfit was saved, while the balance of 40 shows that no crystals
    // came with it.
    restart();
    EXPECT_FALSE(slot(LineKind::Hat, 27).isLocked());
    EXPECT_FALSE(slot(LineKind::Hand, 27).isLocked());
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 40);
}

TEST_F(AchievementsTest, NewOnesArePresentedInTurnAndATouchSkipsAhead)
{
    presetSaved("best_score", 60);
    presetSaved("dies", 100);
    presetSaved("beats", 3);
    bootToMenu();
    // True if the label exists and its middle is less than 60 units above or below the screen's.
    // With a centre at 480, that is between 420 and 540.
    const auto isCentred = [this](std::string_view title) {
        const engine::Node* label = findText(title);
        return label && std::abs(NodeSearch::boundsOnScreen(*label).center().y - screenCenter().y) < 60;
    };
    openAchievements();
    EXPECT_TRUE(isCentred("Score"));
    runFor(0.8f);
    EXPECT_TRUE(isCentred("Die")) << "two levels of one goal share a presentation";
    // The tap only has to land somewhere on the screen. Beat must follow within 0.25 seconds,
    // sooner than the 0.8 seconds allowed for the step from Score to Die.
    tap({20, 900});
    runFor(0.25f);
    EXPECT_TRUE(showsText("Beat"));

    pressBack();
    runFor(2);
    EXPECT_FALSE(NotificationMenu::instance->getIsActive()) << "what was presented is not announced any more";
}

TEST_F(AchievementsTest, ACellsGlowLightsUpFullyBeforeItFades)
{
    presetSaved("dies", 100);
    presetSaved("obstacles", 30);
    bootToMenu();
    const auto& parts = described("Fall into gap 100 times!").getGroup()->getChildren();
    const auto isGlow = [](const auto& part) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(part.get());
        return sprite && sprite->getFrameName() == "coin glow.png";
    };
    const engine::Node& glow = **std::ranges::find_if(parts, isGlow);
    tapFrame("Button achive.png");
    // Catches the first glow in mid-fade. Three steps later it is below 200, so the 255 required
    // afterwards can come only from a fresh start and not from what was left of this glow.
    ASSERT_TRUE(runUntil([&glow] { return glow.isVisible() && glow.getOpacity() < 255; }, 1));
    step(3);
    ASSERT_LT(glow.getOpacity(), 200);

    tap({20, 900});
    int brightest = 0;
    // The opacity is read before each step, so the frame right after the tap counts too. The limit
    // of 60 frames ends the loop if the glow stays on.
    for (int frame = 0; frame < 60 && glow.isVisible(); ++frame) {
        brightest = std::max(brightest, glow.getOpacity());
        step();
    }
    EXPECT_EQ(brightest, 255) << "the touch moved the list on to the next cell, which is in view";
    runFor(0.5f);
    EXPECT_FALSE(glow.isVisible());
}

} // namespace
