// The HUD and the effects: that they show when they should, and that they clear up after themselves.

#include "AppScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/fx/FireworkParticle.h"
#include "display/fx/LuckPotionSprite.h"
#include "display/gui/MenuManager.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectableObject.h"
#include "support/DrawCount.h"
#include "support/RunFixture.h"
#include "utils/ZOrder.h"

#include <cmath>
#include <set>

using namespace engine;

namespace {

class EffectsTest : public RunFixture {
public:
    EffectsTest() { presetExperiencedPlayer(12); }

    // Counts the level's own visible children between two depths, both included. Effects without a
    // type of their own can be told apart this way.
    static std::ptrdiff_t countDrawnAt(int lowestZ, int highestZ)
    {
        return std::ranges::count_if(level().getChildren(), [&](const Ref<Node>& child) {
            return child->isVisible() && child->getZOrder() >= lowestZ && child->getZOrder() <= highestZ;
        });
    }
};

TEST_F(EffectsTest, EachLuckSparkDrawsTwoNumbersAndStartsOnTheRing)
{
    constexpr int SPARKS = 25;
    boot();
    // Counting the draws guards the random sequence: one draw more or less would shift every
    // number drawn after it.
    EXPECT_EQ(integerDrawsTakenBy([] { (void)LuckPotionSprite::create(); }), 2 * SPARKS);

    // Spread round the ring, so that those that twinkle at once do not do so at the character's middle. The only
    // uniform draws are those of each spark's stop as it reaches its last frame.
    const LuckPotionSprite* luck = nullptr;
    const int uniformDraws = uniformDrawsTakenBy([&] { luck = LuckPotionSprite::create(); });
    std::set<float> angles;
    int atLastFrame = 0;
    for (const Ref<Node>& child : luck->getChildren()) {
        const auto& spark = dynamic_cast<const AnimatedNode&>(*child);
        EXPECT_NEAR(spark.getPosition().distanceTo({0, 0}), 0.85f * SheepObject::OUTER_RADIUS, 1e-3f);
        // Angles are rounded to a hundredth of a radian, and the set drops repeats, so 25 entries
        // mean that no two sparks share a place.
        angles.insert(std::round(std::atan2(spark.getPositionY(), spark.getPositionX()) * 100));
        atLastFrame += spark.getCurrentFrame() == spark.getLastFrame() ? 1 : 0;
    }
    EXPECT_EQ(std::ssize(angles), SPARKS);
    // A spark that starts on its last frame makes its one uniform draw at once, so the two counts
    // must agree.
    EXPECT_EQ(uniformDraws, atLastFrame);
}

TEST_F(EffectsTest, ThePotionsButtonServesTheFirstEightSecondsOnly)
{
    // One luck potion is owned but not switched on.
    presetSaved("potions", "1*0|0*0|0*0|");
    startRun();
    const auto buttons = NodeSearch::ofType<MainMenuNewButton>(level());
    ASSERT_EQ(buttons.size(), 1);
    // One potion is new, which the main menu's button would count.
    const Node& badge = *buttons.front()->getBadge();
    EXPECT_FALSE(badge.isVisible());

    tap(buttons.front());
    ASSERT_TRUE(PotionsMenu::instance->getIsActive());
    level().hud->showPauseMenu();
    EXPECT_FALSE(MenuManager::instance->pauseMenu->getIsActive()) << "not over the potions panel";
    // The panel is closed again before the run is played on.
    PotionsMenu::instance->prepareToHide();

    ASSERT_TRUE(playUntil([] { return level().runTime > 7; }));
    // 127 is half of 255: at seven seconds the button is halfway through its fade. The badge fades
    // along with it although it is not shown.
    EXPECT_NEAR(buttons.front()->getOpacity(), 127, 5);
    EXPECT_NEAR(badge.getOpacity(), 127, 5);
    EXPECT_FALSE(badge.isVisible());
    ASSERT_TRUE(playUntil([] { return level().runTime > 8.1f; }));
    EXPECT_FALSE(buttons.front()->isVisible());
}

TEST_F(EffectsTest, ABrokenShieldBlinksForItsGraceTimeAndGoes)
{
    // One shield is owned and already switched on, so the run starts with the bubble.
    presetSaved("potions", "0*0|0*0|1*1|");
    startRun();
    ASSERT_TRUE(showsFrame("shield1.png") && showsFrame("potion shield.png"));
    // Found while the shield is whole, then watched through the blinking. The pointer is not used
    // after the last wait, when the bubble is gone.
    const Node* bubble = findFrame("shield1.png");

    sheep().removeShield(true);
    int changes = 0;
    for (int frame = 0; frame < 117; ++frame) {
        const int before = bubble->getOpacity();
        playFor(FRAME);
        changes += bubble->getOpacity() != before;
    }
    // Twenty changes in 117 frames is about one every six frames.
    EXPECT_NEAR(changes, 20, 1);
    playFor(0.5f);
    EXPECT_FALSE(showsFrame("shield1.png") || showsFrame("potion shield.png"));
}

TEST_F(EffectsTest, AShieldSwitchedOnWhileTheLastOneBlinksStays)
{
    // Two shields are owned, so a second one can replace the first while that is still blinking.
    presetSaved("potions", "0*0|0*0|2*1|");
    startRun();
    sheep().removeShield(true);
    playFor(0.5f);
    PotionsMenu::instance->getIcon(PotionType::Shield)->setActive(true);
    // Plays well past the moment when the first bubble's blinking ends, which must not take the
    // new bubble away.
    playFor(2.5f);
    EXPECT_TRUE(showsFrame("shield1.png"));
}

TEST_F(EffectsTest, SparklesOutliveTheirCoinBriefly)
{
    startRun();
    // Holds back the level's own collectables, whose sparkles would be counted too.
    AppScene::instance->tutorial.needTapTutorial = true;
    auto* coin = level().createObject<CollectableObject>(CollectableType::Coin);
    // The sparkles are the level's children drawn in this range above the coin's depth.
    const auto sparkles = [] { return countDrawnAt(ZOrder::COIN_POS + 50, ZOrder::COIN_POS + 100); };
    playFor(0.5f);
    // The coin goes first; sparkles it has already given off must still be there two frames later,
    // and gone after another 1.2 seconds.
    coin->prepareToDestruction();
    step(2);
    EXPECT_GT(sparkles(), 0);
    playFor(1.2f);
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(EffectsTest, FireworksGoUpInThreeVolleysAndLeaveNothing)
{
    startRun();
    const auto rockets = FireworkParticle::spawnParticles({320, 200}, &level(), 18, &level(), 0.25f);
    // Three volleys of 18 make 54 rockets, all created at once.
    ASSERT_EQ(rockets.size(), 54);
    playFor(0.2f);
    // Even the first volley has not left its starting height after 0.2 seconds.
    EXPECT_EQ(rockets.front()->y, 200);
    playFor(0.2f);
    // At 0.4 seconds the first volley is up, while the other 36 rockets still wait.
    EXPECT_EQ(std::ranges::count_if(rockets, [](const GameObject* rocket) { return rocket->y > 200; }), 18);
    playFor(4);
    // The level has let go of the rockets by now, so the pointers collected above must not be used
    // any more.
    EXPECT_FALSE(level().has(GameObjectType::Particle));
}

TEST_F(EffectsTest, ALongRunDoesNotPileUpNodes)
{
    // Keeps all three potions switched on, so that their effects add to the load.
    presetSaved("potions", "1*1|1*1|1*1|");
    startRun();
    playFor(90);
    // A run that ended early would not have tested the full 90 seconds.
    ASSERT_FALSE(sheep().isDead());
    EXPECT_LT(level().getChildren().size(), 300);
}

} // namespace
