// Holds the baked characters and hurts to what the code expects of them.

#include "display/animation/AnimationManager.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/shop/ItemRules.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/character/SheepObject.h"
#include "support/GameFixture.h"
#include "upgrade/Achievement.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <cmath>

namespace {

using CharacterArtTest = QuickGameFixture;

// The animation belongs to the manager, and the lookup is used unchecked, so the game must have
// booted and the data must name an animation that exists.
const AnimationData& animationOf(const SheepData& data)
{
    return *AnimationManager::instance->getAnimation(data.standAnimation);
}

/// The most that a layer which shows in both frames moves or turns between them.
float poseDistance(const AnimationData& animation, int first, int second)
{
    float distance = 0;
    for (const LayerData& layer : animation.getLayers()) {
        const FrameData& a = layer.getFrame(first);
        const FrameData& b = layer.getFrame(second);
        // A layer hidden in either frame has no pose to compare. Lengths and degrees go into the
        // same maximum, so a limit on the result holds for both. The remainder takes the short way
        // round: 350 against 10 degrees counts as 20, not 340.
        if (a.visible && b.visible)
            distance = std::max(
                {distance, std::hypot(a.x - b.x, a.y - b.y), std::abs(std::remainder(a.rotation - b.rotation, 360.f))});
    }
    return distance;
}

/// A range of frames, and the frame at which the game goes on when it ends.
struct Motion {
    int first, last, next;
};

std::vector<Motion> motionsOf(const SheepData& data)
{
    // Flying goes on at its own first frame, as a loop, and the side hit and the jump lead back
    // into it.
    std::vector<Motion> motions{{data.flyStart, data.flyEnd, data.flyStart},
                                {data.sideHitStart, data.sideHitEnd, data.flyStart},
                                {data.jumpStart, data.jumpEnd, data.flyStart}};
    const auto add = [&motions](const std::vector<FrameInterval>& ranges, int next) {
        // The casts are needed because braces do not allow a narrowing conversion to the int
        // fields of Motion.
        for (const FrameInterval& range : ranges)
            motions.push_back({static_cast<int>(range.first), static_cast<int>(range.last), next});
    };
    add(data.obstacleHits, data.flyStart);
    // After an idle the game goes on at frame 0.
    add(data.idleRanges, 0);
    add(data.uniqueIdles, 0);
    return motions;
}

} // namespace

TEST_F(CharacterArtTest, HasTheLayersAndPicturesThatTheCodeNames)
{
    boot();
    for (const SheepData& data : SheepObject::sheepTypes) {
        SCOPED_TRACE(data.name);
        const AnimationData& animation = animationOf(data);
        // Frames count from 0 and the last of these poses closes the animation, so a last pose at
        // 120 would mean 121 frames.
        EXPECT_EQ(animation.getFrameCount(), data.funnyDies.back() + 1);

        std::vector<SheepData::PartNames> named{{"body", "mouth", "hat", "inhand"}};
        // The groups of eyes and limbs come from the data, so a character that names a layer its
        // animation lacks fails here.
        named.insert(named.end(), data.eyeParts.begin(), data.eyeParts.end());
        named.insert(named.end(), data.limbParts.begin(), data.limbParts.end());
        for (const SheepData::PartNames& names : named) {
            for (const std::string& name : names)
                EXPECT_TRUE(animation.hasLayer(name)) << name;
        }

        for (const LayerData& layer : animation.getLayers()) {
            // Sets drop repeats, so two outfits that share a picture or a label make the count
            // below fall short.
            std::set<std::string> pictures, labels;
            for (const ClipData& clip : layer.clips) {
                EXPECT_NE(engine::spriteFrames().find(clip.frameName), nullptr) << clip.frameName;
                pictures.insert(clip.frameName);
                labels.insert(clip.label);
            }
            // These two layers hold one clip for each item that can be worn, so their number is
            // tied to the last item's. Other layers just need pictures that exist.
            if (layer.flashName == "hat" || layer.flashName == "inhand") {
                EXPECT_EQ(std::ssize(pictures), ItemRules::LAST_ITEM) << layer.flashName;
                EXPECT_EQ(std::ssize(labels), ItemRules::LAST_ITEM) << "every outfit has a name of its own";
            }
        }

        EXPECT_GE(data.getDamageLayers(SheepObject::createAnimation(&data)).size(), 5u);
        EXPECT_GE(data.getFlyLayers().size(), 5u);
    }
}

TEST_F(CharacterArtTest, EveryoneHasAPortraitAndEveryAchievementABadge)
{
    boot();
    std::vector<std::string> portraits{"facebook_undefined.png", "facebook_undefined_large.png"};
    for (const SheepData& data : SheepObject::sheepTypes) {
        portraits.push_back("char_score_" + std::to_string(data.pictureNumber) + ".png");
        // The zeros are fixed and the number is one more than the id, so id 0 asks for "bar
        // character0001.png".
        portraits.push_back("bar character000" + std::to_string(data.id + 1) + ".png");
    }
    for (const BotConfig& bot : GameConfig::getInstance()->bots().botInfo)
        portraits.push_back(bot.avatar);
    // The names are put together from numbers and settings, so a missing picture would otherwise
    // show up only when a menu asks for it.
    for (const std::string& portrait : portraits)
        EXPECT_NE(engine::spriteFrames().find(portrait), nullptr) << portrait;

    const AnimationData& animation = *AnimationManager::instance->getAnimation("achievement frames");
    const std::vector<ClipData>& badges = animation.getLayer(animation.getLayerByFlashName("Layer 3")).clips;
    // An achievement's frame id is the index of its badge among the clips. at() throws when there
    // are too few of them, and the plain badge means that no picture was made for this one.
    for (const auto& achievement : AchievementMenu::instance->getAchievements())
        EXPECT_NE(badges.at(achievement->getFrameId()).frameName, "badge plain.png") << achievement->getDescription();
}

TEST_F(CharacterArtTest, EveryRangeMovesAndEndsWhereTheGameGoesOn)
{
    boot();
    for (const SheepData& data : SheepObject::sheepTypes) {
        const AnimationData& animation = animationOf(data);
        for (const auto& [first, last, next] : motionsOf(data)) {
            SCOPED_TRACE(data.name + " from frame " + std::to_string(first));
            // The largest distance from the first frame, not from one frame to the next, so a slow
            // motion counts as well and a range of equal frames stays at 0.
            float movement = 0;
            for (int frame = first; frame < last; ++frame)
                movement = std::max(movement, poseDistance(animation, first, frame));
            EXPECT_GT(movement, 10.f);

            // Losing the ledge stops at its end, with the face still alarmed.
            if (first != static_cast<int>(data.idleRanges[2].first)) {
                // A larger distance would be seen as a jump when the game moves on to the next
                // frame.
                EXPECT_LT(poseDistance(animation, last, next), 1.f);
            }
        }
        // A pose has to differ clearly from the frame before it, so that it is a picture of its
        // own and not the tail of another motion. None of them may be frame 0, which has no frame
        // before it.
        for (const int pose : data.funnyDies)
            EXPECT_GT(poseDistance(animation, pose, pose - 1), 20.f) << data.name << " in frame " << pose;
    }
}

TEST_F(CharacterArtTest, HurtsOfEveryKindLieOnPartsThatExist)
{
    boot();
    ASSERT_EQ(SheepObject::hurtDatas.size(), 9u);
    for (const auto& [id, hurts] : SheepObject::hurtDatas) {
        SCOPED_TRACE(hurts.name);
        // Both values must turn up in each of these sets over all the layers of a kind: soft and
        // hard hurts, and hurts behind and in front of the part. The ratings must come to two
        // different ones.
        std::set<bool> softness, sides;
        std::set<int> ratings;
        for (const SheepHurtLayerData& layer : hurts.layers) {
            // Ids below this count are also indexes into the characters. The other kinds have no
            // entry to look up here, so their part names are not compared with an animation.
            if (id < SELECTABLE_SHEEP_COUNT) {
                EXPECT_TRUE(animationOf(SheepObject::sheepTypes[id]).hasLayer(layer.partName)) << layer.partName;
            }
            EXPECT_LE(layer.clips.size(), 10u) << "group ids would run into the second pass";
            for (int i = 0; i < std::ssize(layer.clips); ++i) {
                const SheepHurtClipData& clip = layer.clips[i];
                EXPECT_NE(engine::spriteFrames().find(clip.frameName), nullptr) << clip.frameName;
                softness.insert(clip.isSoftDamage());
                ratings.insert(clip.rating);
                // The clips that lie behind the part come first in the list: with a behindCount of
                // 3, clips 0 to 2 are behind and clip 3 is in front.
                sides.insert(i < layer.behindCount);
            }
        }
        // Compared together, so that a failure shows all three numbers.
        EXPECT_EQ(std::tuple(softness.size(), ratings.size(), sides.size()), std::tuple(2u, 2u, 2u));
    }
}

TEST_F(CharacterArtTest, ALongRunEarnsEveryWordOfPraiseInTurn)
{
    constexpr int PRAISE_WORDS = 11;
    constexpr int LONG_RUN_WALL_HITS = 250;
    setConfig("SHEEP.partFlyProbability", "0"); // A part needs a level to fly into.
    boot();

    // The hurts follow a seed of their own, which what the menus drew meanwhile does not move.
    GameUtils::initRandom(4);
    // The seed is set once for all characters, so the hurts drawn for one depend on those before
    // it. Adding or reordering characters can change the later runs.
    for (SheepData data : SheepObject::sheepTypes) {
        SheepHurts hurts(data, *SheepObject::createAnimation(&data));
        // Word 0 belongs to the start of a run, before the first hurt, so the loop would not add
        // it.
        std::set<int> words{0};
        // Ends at the last word, or at the limit if the damage never gets that far.
        while (hurts.getHurtCount() < LONG_RUN_WALL_HITS && !words.contains(PRAISE_WORDS - 1)) {
            hurts.placeRandomHurt(true, false);
            // The fraction is cut off, so a factor of 0.5 gives 5.9 and word 5. The last word, 10,
            // needs a factor of about 0.873, which is 9.6 / 11.
            words.insert(static_cast<int>(hurts.getDamageFactor() * PRAISE_WORDS + 0.4f));
        }
        // A run in which one hurt does so much that a word is skipped ends with ten of them.
        EXPECT_EQ(std::ssize(words), PRAISE_WORDS) << data.name;
        // The last word must not come too early either.
        EXPECT_GT(hurts.getHurtCount(), 60) << data.name;
    }
}
