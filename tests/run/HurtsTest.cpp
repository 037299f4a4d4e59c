/*
 * Checks the marks that hits leave on a character, from none to full damage. SheepHurts works on a
 * character's record and its animation together, so the tests build all three and compare
 * animations by the pictures they show. A death with violence switched off must leave the
 * character's look as it was.
 */
#include "display/animation/TintAnimatedNode.h"
#include "engine/scene/Sprite.h"
#include "objects/rocks/SmallRock.h"
#include "support/RunFixture.h"

using namespace engine;

namespace {

class HurtsTest : public RunFixture {
public:
    HurtsTest() { presetExperiencedPlayer(); }

    static void batter(SheepHurts& hurts, int hits)
    {
        for (int i = 0; i < hits; ++i)
            hurts.placeRandomHurt(true, false);
    }

    /// Each enabled part's pictures, with their opacities.
    static std::multiset<std::string> lookOf(const AnimatedNode& animation)
    {
        // A multiset, so that a picture shown twice counts twice, while the order of the parts
        // does not matter.
        std::multiset<std::string> look;
        for (const Ref<Node>& part : animation.getChildren()) {
            for (const Ref<Node>& child : part->getChildren()) {
                if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                    look.insert(std::string(sprite->getFrameName()) + ' ' + std::to_string(sprite->getOpacity()));
            }
        }
        return look;
    }
};

TEST_F(HurtsTest, EveryCharacterGoesFromUnmarkedToFullyBatteredAndItsCloneLooksTheSame)
{
    // Makes parts come off now and then, which the last two checks rely on.
    setConfig("SHEEP.partFlyProbability", "0.2");
    startRun();
    // The run has small rocks of its own, so only the increase can be put down to lost parts.
    const std::size_t stones = level().all<SmallRock>().size();
    std::size_t lostParts = 0;
    // Works on a copy of each record, because losing layers is noted in the record and must not
    // reach the shared list.
    for (SheepData data : SheepObject::sheepTypes) {
        SCOPED_TRACE(data.name);
        TintAnimatedNode* animation = SheepObject::createAnimation(&data);
        SheepObject::setSkins(animation, &data, true);
        SheepHurts hurts(data, *animation);
        EXPECT_EQ(hurts.getDamageFactor(), 0);
        // Far more hits than are needed, so that the damage is sure to reach its end.
        batter(hurts, 3000);
        EXPECT_NEAR(hurts.getDamageFactor(), 1, 1e-4);

        TintAnimatedNode* clone = SheepObject::createAnimation(&data);
        hurts.copyLookTo(*clone);
        EXPECT_EQ(lookOf(*clone), lookOf(*animation));
        lostParts += data.getRemovedLayers().size();
    }
    // If nothing had come off, the next check would hold without proving anything.
    EXPECT_GT(lostParts, 0);
    EXPECT_EQ(level().all<SmallRock>().size(), stones + lostParts) << "lost parts float on";
}

TEST_F(HurtsTest, ACharacterWithoutHurtClipsHasNoDamage)
{
    boot();
    SheepData data = SheepObject::sheepTypes.front();
    // The record only points to its hurt data, so this changed copy has to outlive the SheepHurts
    // made below.
    SheepHurtAnimationData noHurts = *data.hurtData;
    noHurts.layers.clear();
    data.hurtData = &noHurts;
    SheepHurts hurts(data, *SheepObject::createAnimation(&data));
    batter(hurts, 3);
    EXPECT_EQ(hurts.getDamageFactor(), 0);
}

TEST_F(HurtsTest, WithViolenceOffADeathShowsNoRed)
{
    // Saved before the run starts, so that it is in force from the first frame.
    presetSaved("bloodHurtsEnabled", 0);
    startRun();
    const auto unmarked = lookOf(*sheep().animation);
    player.style = ScriptedPlayer::Style::WrongWay;
    ASSERT_TRUE(playUntil([] { return sheep().isDead(); }));
    // One more frame gives the effects of the death a chance to appear.
    step();
    EXPECT_FALSE(showsFrame("small rock red.png"));
    EXPECT_EQ(lookOf(*sheep().animation), unmarked);
}

} // namespace
