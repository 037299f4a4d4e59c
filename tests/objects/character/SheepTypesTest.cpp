/*
 * Checks the records that describe the selectable characters, the animations built from them and
 * the outfits put on them. Most cases boot the game to the point where the shop exists, because
 * ownership and the chosen items are kept there. The wear helper changes that shop state, and
 * SheepObject::setSkins then turns it into visible parts. Tests that alter a record's skins often
 * work on their own SheepData and not on the shared list.
 */
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/SheepObject.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

namespace {

class SheepTypesTest : public QuickGameFixture {
protected:
    /// Owns both items, has found their combo if they make one, and wears them.
    static void wear(SheepId id, Outfit outfit)
    {
        for (ItemLine* line : Shop::instance->getItemLines()) {
            SlotState& state = line->getSlot(outfit[line->getKind()])->state();
            state.locked = false;
            // The same number for hat and hand is what makes a combo, so unequal items leave it
            // unfound.
            state.comboFound = outfit.hat == outfit.hand;
            line->setSlot(outfit[line->getKind()], true);
        }
        Shop::instance->getSheepLine()->getSheep(id)->setOutfit(outfit);
    }

    /// The frame that follows the one before `end`.
    static int frameAfter(AnimatedNode& animation, unsigned end)
    {
        // Stepping onto the end frame, instead of jumping to it, shows where playback goes from
        // there: to the start of a loop, or nowhere if it stops.
        animation.gotoAndPlay(static_cast<int>(end) - 1);
        animation.nextFrame();
        return animation.getCurrentFrame();
    }
};

} // namespace

TEST_F(SheepTypesTest, ANewConfigurationRenewsTheRecordsWhereTheyAre)
{
    boot();
    // Holds the address across the configuration change, as other code may keep pointers to these
    // records.
    const SheepData* bear = &SheepObject::sheepTypes[SheepIds::Bear];
    EXPECT_THAT(bear->shopValues, testing::ElementsAre(6000, 100, 100));

    setConfig("SHOP.Bear", "[42, 1, 1]");
    ASSERT_EQ(std::ssize(SheepObject::sheepTypes), SELECTABLE_SHEEP_COUNT);
    // Fatal, because the following checks read through the old pointer and need it to be still
    // valid.
    ASSERT_EQ(bear, &SheepObject::sheepTypes[SheepIds::Bear]);
    EXPECT_EQ(bear->shopValues.front(), 42);
    EXPECT_EQ(bear->hurtData, &SheepObject::hurtDatas.at(SheepIds::Bear));

    EXPECT_EQ(SheepData(SheepIds::Fellwright).name, "Fellwright");
    // An id outside the known range falls back to the usual sheep, whether it is too high or
    // negative.
    EXPECT_EQ(SheepData(9).name, "UsualSheep");
    EXPECT_EQ(SheepData(-1).id, SheepIds::UsualSheep);
}

TEST_F(SheepTypesTest, AConfigurationDuringTheSplashIsTakenUpAtStartUp)
{
    launch();
    step();
    setConfig("SHOP.Pig", "[7, 1, 1]");
    SheepObject::initSheepTypes();

    // The shop appears only once start-up has gone past the splash, so the value is checked after
    // that.
    ASSERT_TRUE(runUntil([] { return Shop::instance != nullptr; }));
    EXPECT_EQ(SheepObject::sheepTypes[SheepIds::Pig].shopValues.front(), 7);
}

TEST_F(SheepTypesTest, EveryMotionLeadsBackToItsLoop)
{
    boot();
    for (SheepData& data : SheepObject::sheepTypes) {
        SCOPED_TRACE(data.name);
        AnimatedNode& animation = *SheepObject::createAnimation(&data);
        EXPECT_EQ(animation.getCurrentFrame(), data.flyStart);

        for (const int end : {data.flyEnd, data.sideHitEnd, data.jumpEnd})
            EXPECT_EQ(frameAfter(animation, end), data.flyStart);
        for (const FrameInterval& hit : data.obstacleHits)
            EXPECT_EQ(frameAfter(animation, hit.last), data.flyStart);
        // Idle motions go back to frame 0, whereas hits, jumps and flights go back to flyStart.
        for (const FrameInterval& idle : data.uniqueIdles)
            EXPECT_EQ(frameAfter(animation, idle.last), 0);
        EXPECT_EQ(frameAfter(animation, data.idleRanges[1].last), 0);
        // The third idle range has no way back: it holds its last frame and stops playing.
        EXPECT_EQ(frameAfter(animation, data.idleRanges[2].last), static_cast<int>(data.idleRanges[2].last));
        EXPECT_FALSE(animation.isPlaying());
    }
}

TEST_F(SheepTypesTest, OnlyALivingCharacterGetsTheLightSideHit)
{
    boot();
    SheepData data(SheepIds::UsualSheep);
    // With no character in a run, the frame is one of three; once SheepObject::instance exists, it
    // is 111.
    EXPECT_THAT(data.getSideHitFrame(), testing::AnyOf(147, 165, 183));

    ScriptedPlayer player;
    ASSERT_TRUE(runUntil([&player] {
        player.act();
        return SheepObject::instance != nullptr;
    }));
    EXPECT_EQ(data.getSideHitFrame(), 111);
    // The frame just handed out is also remembered in the record.
    EXPECT_EQ(data.lastSideHitFrame, 111);
}

TEST_F(SheepTypesTest, ACharacterWearsWhatWasChosenAndIsOwned)
{
    boot();
    SheepData data(SheepIds::UsualSheep);
    AnimatedNode* animation = SheepObject::createAnimation(&data);
    const int hat = animation->getAnimationData().getLayerByFlashName("hat");

    wear(data.id, {.hat = 3, .hand = 0});
    // An empty result means no costume, as hat 3 and an empty hand do not match.
    EXPECT_THAT(SheepObject::setSkins(animation, &data, true), testing::IsEmpty());
    EXPECT_TRUE(animation->isPartEnabled(hat));
    // Items count from 1, with 0 for none, while skins count from 0, so hat 3 shows skin 2.
    EXPECT_EQ(animation->getPartSkin(hat), 2);
    EXPECT_FALSE(animation->isPartEnabled("inhand"));
    EXPECT_THAT(data.getFlyLayers().at(hat), testing::ElementsAre(2));

    // The outfit still names hat 3, but a locked item is not worn, so the next setSkins hides the
    // part.
    Shop::instance->getItemLine(LineKind::Hat)->getSlot(3)->state().locked = true;
    SheepObject::setSkins(animation, &data, false);
    EXPECT_FALSE(animation->isPartEnabled(hat));
}

TEST_F(SheepTypesTest, EveryOutfitGivesItsOwnerAloneACostumeOfItsOwn)
{
    boot();
    std::set<std::pair<SheepId, int>> costumes;
    for (int type = 1; type <= ItemRules::LAST_ITEM; ++type) {
        for (SheepData& data : SheepObject::sheepTypes) {
            // The same number in both places offers the full outfit to each character in turn;
            // setSkins returns something only for the one that ownerSet names.
            wear(data.id, {.hat = type, .hand = type});
            AnimatedNode* animation = SheepObject::createAnimation(&data);
            const bool inCostume = !SheepObject::setSkins(animation, &data, false).empty();
            EXPECT_EQ(inCostume, data.id == ItemRules::ownerSet(type)) << data.name << " in outfit " << type;
            if (inCostume)
                costumes.emplace(data.id, animation->getPartSkin("body"));
        }
    }
    // The set drops repeats, so one entry per outfit proves that no owner shows the same body skin
    // for two outfits.
    EXPECT_EQ(std::ssize(costumes), ItemRules::LAST_ITEM);
}

TEST_F(SheepTypesTest, TheBlackSheepsGloveGoesOverItsHoof)
{
    boot();
    SheepData data(SheepIds::BlackSheep);
    AnimatedNode* animation = SheepObject::createAnimation(&data);
    // Both items go on the same animation, glove first, so the second round also shows that the
    // raised order is taken back.
    for (const auto& [item, onTop] : {std::pair{25, true}, std::pair{4, false}}) {
        wear(data.id, {.hat = 0, .hand = item});
        SheepObject::setSkins(animation, &data, false);
        EXPECT_EQ(animation->getPart("inhand")->getZOrder() > animation->getPart("hand2")->getZOrder(), onTop);
    }
}
