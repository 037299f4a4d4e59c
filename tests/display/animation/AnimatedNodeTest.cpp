/*
 * Checks how an animation node steps through its frames, blends between them, obeys frame actions
 * and swaps its parts. Most tests build a small animation by hand, move a node on with explicit
 * update() calls and compare the frame number or the part's position, so no real clock is
 * involved. The fixture's data is shared with its nodes, and a test may edit it before or after a
 * node is created. The last tests boot the whole game instead, to check the shipped characters'
 * clothes and that a node in the scene is stepped by the game itself.
 */
#include "display/animation/AnimatedNode.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/TintSprite.h"
#include "display/animation/AnimationManager.h"
#include "display/animation/TintAnimatedNode.h"
#include "engine/core/Files.h"
#include "support/GameFixture.h"
#include "support/TemporaryFolder.h"
#include "utils/GameUtils.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A power of two, so that the timer's sums are exact.
constexpr float DELAY = 1.f / 64;

/// An animation of ten frames with two layers. "body" is at x = 10 * frame and has two skins; "tail" has no picture.
class AnimatedNodeTest : public QuickGameFixture {
protected:
    // Runs after the member initialisers, so body and tail already refer to layers inside data and
    // can be filled here.
    AnimatedNodeTest()
    {
        for (int frame = 0; frame < 10; ++frame)
            body.frames.push_back({.visible = true, .alpha = 100, .x = 10.f * frame, .scaleX = 1, .scaleY = 1});
        body.clips = {{"loading_sheep.png", 0.5f, 0.5f}, {"load_logo.png", 0.f, 1.f}};
        // A copy, so a test that edits body.frames leaves the tail's frames at x = 10 * frame.
        tail.frames = body.frames;
    }

    void SetUp() override { launch(); }

    static float bodyX(const AnimatedNode* node) { return node->getPart("body")->getPositionX(); }

    /// The frame shown after each of that many frame delays.
    static std::vector<int> framesOf(AnimatedNode* node, int count)
    {
        // Passing exactly one DELAY per update moves a playing node by one frame at a time, so a
        // list such as 1, 2, 2 shows where it stopped or jumped.
        std::vector<int> frames;
        while (count-- > 0) {
            node->update(DELAY);
            frames.push_back(node->getCurrentFrame());
        }
        return frames;
    }

    // Declared before body and tail because members are initialised in this order and both
    // references point into it. The reference body is still used after the second addLayer call,
    // so adding a layer must not move the earlier ones.
    AnimationData data{"test"};
    LayerData& body = data.addLayer({.name = "body", .flashName = "body"});
    LayerData& tail = data.addLayer({.name = "tail", .flashName = "tail"});
};

TEST_F(AnimatedNodeTest, ALongStepIsCappedAndTheEndWrapsRound)
{
    AnimatedNode* node = AnimatedNode::create(&data, DELAY);
    // Five seconds would be 320 frame delays, yet the node ends on frame 2: one update handles
    // only a limited stretch of time, however long the step was.
    node->update(5.f);
    EXPECT_EQ(node->getCurrentFrame(), 2);

    // Frame 18 of ten wraps to 8. The next delay shows frame 9, which is still the first pass;
    // hasLooped() turns true only once playback has gone on to 0.
    node->gotoAndPlay(18, true);
    node->update(DELAY);
    EXPECT_FALSE(node->hasLooped());
    EXPECT_THAT(framesOf(node, 2), ElementsAre(0, 1));
    EXPECT_TRUE(node->hasLooped());
}

TEST_F(AnimatedNodeTest, OnlySlowableNodesFollowSlowMotionAndOnlyTheyBlend)
{
    AnimatedNode* slowable = AnimatedNode::create(&data, DELAY);
    AnimatedNode* steady = AnimatedNode::create(&data, DELAY);
    steady->setSlowable(false);

    // This factor is global to the game, so it goes back to 1 as soon as both nodes have been
    // updated.
    GameUtils::slowMoFactor = 2.f;
    for (AnimatedNode* node : {slowable, steady})
        node->update(1.5f * DELAY);
    GameUtils::slowMoFactor = 1.f;

    // The slowed node gets 1.5 / 2 = 0.75 of a frame delay and is drawn three quarters of the way
    // from x = 0 to 10. The steady node gets the full 1.5 delays, reaches frame 1 and stays
    // exactly on its x = 10 with no blending.
    EXPECT_FLOAT_EQ(bodyX(slowable), 7.5f);
    EXPECT_FLOAT_EQ(bodyX(steady), 10.f);
}

TEST_F(AnimatedNodeTest, BlendsTheShortWayRoundButNeverIntoAnEmptyFrame)
{
    // The rotations lie on both sides of zero: from 350 to 30 the short way is 40 degrees forward,
    // while plain averaging would turn the part to 190.
    body.frames[0] = {.visible = true, .alpha = 100, .rotation = 350, .y = 10, .scaleX = 1, .scaleY = 1};
    body.frames[1] = {.visible = true, .alpha = 0, .rotation = 30, .x = 8, .y = 20, .scaleX = 3, .scaleY = 1};
    body.frames[2] = FrameData::getEmpty();
    AnimatedNode* node = AnimatedNode::create(&data, DELAY);
    const Node& part = *node->getPart("body");

    node->update(DELAY / 2);
    // Halfway between the frames x is 4 and y is 15, and the node negates y, as the data counts it
    // downwards. The rotation is 350 + 20 = 370, shown as 10, and an alpha of 50 percent becomes
    // 127 of 255.
    EXPECT_EQ(part.getPosition(), (Vec2{4, -15}));
    EXPECT_EQ(std::tuple(part.getRotation(), part.getScaleX(), part.getOpacity()), std::tuple(10.f, 2.f, 127));

    // The node is now 1.5 delays in, halfway between frame 1 and the empty frame 2. Blending with
    // the empty frame would drag the part towards its zeros, so it holds x = 8.
    node->update(DELAY);
    EXPECT_EQ(part.getPositionX(), 8.f);
    data.connectLayers({"body", "tail"});
    // An update of zero moves no time but places the parts again, which is enough for the new
    // connection to show. The body now heads for the tail's frame 2 at x = 20, and halfway from 8
    // that is 14.
    node->update(0.f);
    EXPECT_EQ(part.getPositionX(), 14.f) << "a connected layer takes over";

    node->update(DELAY);
    EXPECT_FALSE(part.isVisible());
}

TEST_F(AnimatedNodeTest, AJumpLoopsARangeAndIsBlendedToward)
{
    AnimatedNode* node = AnimatedNode::create(&data, DELAY);
    // Neither this action nor the next may take effect: the first is disabled and the second is
    // given 0.f as its last argument. If either did, the sequence below would halt at 2 or show 9.
    node->addAction(2, ActionType::Stop)->enabled = false;
    node->addAction(3, ActionType::GotoAndStop, 9, 0.f);
    // Frame 5 itself is never shown, because the jump happens on reaching it: after 4 comes 1.
    node->addAction(5, ActionType::GotoAndPlay, 1);

    EXPECT_THAT(framesOf(node, 8), ElementsAre(1, 2, 3, 4, 1, 2, 3, 4));
    node->update(DELAY / 2);
    // The node stands on frame 4 at x = 40 and blends toward the jump's target, frame 1 at x = 10,
    // which gives 25. Blending toward frame 5 would give 45.
    EXPECT_FLOAT_EQ(bodyX(node), 25.f);
}

TEST_F(AnimatedNodeTest, AStopCallsBackOnceAndTheCallbackMayDropTheNode)
{
    int calls = 0;
    Ref<AnimatedNode> node = AnimatedNode::create(&data, DELAY);
    // Lets go of the pool's hold on the new node, so that the Ref above is its only owner and
    // resetting it later really destroys the node.
    ReleasePool::drain();
    node->addAction(2, ActionType::Stop)->callback = [&] { ++calls; };
    // The node keeps receiving updates while it stands on frame 2, but the callback must not fire
    // again for them.
    EXPECT_THAT(framesOf(node.get(), 4), ElementsAre(1, 2, 2, 2));
    EXPECT_EQ(calls, 1);

    const Lifetime::Watch watch = node->lifetime().watch();
    // The callback drops the last reference while update() is still on the stack, so update() must
    // cope with its node losing its owner midway. The watch shows afterwards that the node is
    // gone.
    node->addAction(3, ActionType::GotoAndPlay, 3)->callback = [&] { node.reset(); };
    node->play();
    node->update(DELAY);
    EXPECT_TRUE(watch.expired());
}

TEST_F(AnimatedNodeTest, ADelayOfZeroIsReportedAndDoesNotHang)
{
    AnimatedNode* node = AnimatedNode::create(&data, DELAY);
    // Has to come before the call that triggers the assertion, so that the fixture counts it as
    // expected.
    diagnostics.expectAssertion();
    node->setFrameDelay(0.f, true);
    // The zero is not taken over: steps of DELAY still advance one frame each, as with the delay
    // given at creation.
    EXPECT_THAT(framesOf(node, 2), ElementsAre(1, 2));
}

TEST_F(AnimatedNodeTest, SkinsAndPartsCanBeSwitched)
{
    AnimatedNode* node = AnimatedNode::create(&data);
    const auto* sprite = static_cast<Sprite*>(node->getSprite("body"));
    // There are only two skins, so the index 5 is out of range and ends up at the second one. The
    // anchor changes along with the picture.
    node->setPartSkin("body", 5);
    EXPECT_EQ(sprite->getFrameName(), "load_logo.png");
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0, 1}));

    node->disablePart("body");
    EXPECT_FALSE(node->isPartEnabled("body"));
    // Enabling twice must not add the part twice, and the body must return to its place below the
    // tail rather than on top.
    node->enablePart(0);
    node->enablePart(0);
    EXPECT_THAT(node->getChildren(), ElementsAre(node->getPart("body"), node->getPart("tail")));

    node->setOpacity(100);
    EXPECT_EQ(sprite->getDisplayedOpacity(), 100);

    // The selector switches layers off, so no part is created for the body. Asking whether such a
    // part is enabled gives false.
    const AnimatedNode* bare = AnimatedNode::create(&data, 0.f, SameSkinFrameSelector(FrameSelector::LAYER_OFF));
    EXPECT_EQ(bare->getPart("body"), nullptr);
    EXPECT_FALSE(bare->isPartEnabled("body"));
}

TEST_F(AnimatedNodeTest, InjectedLayersLieAboveTheLayerThatTheirMarkerNames)
{
    AnimationData extra("extra");
    // The marker carries the name of the layer to sit above and gets no part of its own. The
    // saddle therefore becomes part 2, after body and tail, although it is drawn between them.
    extra.addLayer({.flashName = "body", .isMark = true});
    extra.addLayer({.frames = body.frames, .flashName = "saddle"});
    AnimatedNode* node = AnimatedNode::create(&data);

    node->injectData(extra);
    node->gotoAndStop(3);
    EXPECT_THAT(node->getChildren(), ElementsAre(node->getPart("body"), node->getPart(2), node->getPart("tail")));
    EXPECT_EQ(node->getPart(2)->getPositionX(), 30.f);
    node->clearInjections();
    EXPECT_EQ(node->getChildren().size(), 2U);
}

TEST_F(AnimatedNodeTest, ASingleFrameIsCreatedStoppedAndAnUnknownNameNotAtAll)
{
    body.frames.resize(1);
    tail.frames.resize(1);
    // With one frame there is nothing to step to, so the node does not start playing.
    EXPECT_FALSE(AnimatedNode::create(&data)->isPlaying());

    diagnostics.allowMissingAsset("no such animation");
    EXPECT_EQ(AnimatedNode::create("no such animation"), nullptr);
}

TEST_F(AnimatedNodeTest, AFlashRunsEvenWhileStoppedAndResetsAtItsEnd)
{
    TintAnimatedNode* node = TintAnimatedNode::create(&data);
    node->stop();
    node->playBrightness(1.f, 0.5f, 1.f, tween::Equation::In, tween::Transition::Linear, true);
    // The first update only starts the flash and its time is not counted; otherwise the value
    // below would not be exactly 0.75, the midpoint of 0.5 and 1 after half of the one second.
    node->update(0.01f);
    node->update(0.5f);
    EXPECT_FLOAT_EQ(node->getTintSprite("body")->getAdd()[0], 0.75f);
    node->update(0.5f);
    // Once the second is over the tint is back to neutral and the sprite no longer needs its
    // shader.
    EXPECT_FALSE(node->getTintSprite("body")->needShader());
}

using AnimationsInTheGameTest = QuickGameFixture;

constexpr std::array DRESSED_BY_THE_SHEEP{"Black sheep stand", "cat1", "cat2", "cat3", "Bear", "Moose", "Pig"};

/// The baked assets, except that the characters' own files name hats and items of their own, which do not exist.
void mirrorWithOwnWardrobes(const std::filesystem::path& baked, const std::filesystem::path& mirror)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
        if (entry.path().filename() != "animations")
            fs::create_directory_symlink(entry.path(), mirror / entry.path().filename());
    }
    fs::create_directory(mirror / "animations");
    for (const fs::directory_entry& entry : fs::directory_iterator(baked / "animations"))
        fs::create_symlink(entry.path(), mirror / "animations" / entry.path().filename());

    for (const std::string character : DRESSED_BY_THE_SHEEP) {
        const fs::path file = mirror / "animations" / (character + ".xml");
        std::string text = readFile(baked / "animations" / (character + ".xml")).value();
        int changed = 0;
        for (const std::string skin : {"<d name=\"hat ", "<d name=\"item "}) {
            // Moves past the match before inserting, so the search goes on behind it and cannot
            // find the same place again: "hat 1" becomes "hat own 1".
            for (std::size_t at = text.find(skin); at != std::string::npos; at = text.find(skin, at), ++changed)
                text.insert(at += skin.size(), "own ");
        }
        // If nothing was changed, the test would compare untouched files and prove nothing about
        // the wardrobe.
        ASSERT_GT(changed, 0) << character;
        // Removes only the link, so that the edited text takes its place in the mirror and the
        // baked file stays as it was.
        fs::remove(file);
        ASSERT_TRUE(writeFileAtomically(file, text));
    }
}

TEST_F(AnimationsInTheGameTest, EveryCharacterWearsTheSheepsWardrobe)
{
    const TemporaryFolder mirror;
    ASSERT_NO_FATAL_FAILURE(mirrorWithOwnWardrobes(bakedAssets(), mirror.path()));
    // Must be set before boot(), which loads the animations from this folder.
    assetFolder = mirror.path();
    boot();
    const auto wardrobe = [](const char* animation, const char* layer) {
        const AnimationData& data = *AnimationManager::instance->getAnimation(animation);
        std::vector<std::string> skins;
        for (const ClipData& clip : data.getLayer(data.getLayerByFlashName(layer)).clips)
            skins.push_back(clip.frameName + " " + clip.label);
        return skins;
    };
    for (const char* layer : {"hat", "inhand"}) {
        // Two empty lists would also be equal, so the sheep's own list has to hold something
        // first.
        ASSERT_FALSE(wardrobe("sheep stand", layer).empty());
        for (const char* character : DRESSED_BY_THE_SHEEP)
            EXPECT_EQ(wardrobe(character, layer), wardrobe("sheep stand", layer)) << character;
    }
}

TEST_F(AnimationsInTheGameTest, NodesStepThemselvesExceptWhileARunIsPaused)
{
    presetExperiencedPlayer();
    boot();
    AppScene::instance->loadLevel();
    AnimatedNode* node = AppScene::instance->addChild(AnimatedNode::create("sheep stand"));
    // Keeps slow motion from affecting how far the node gets in five steps.
    node->setSlowable(false);
    step(5);
    const int reached = node->getCurrentFrame();
    EXPECT_GT(reached, 0);

    LevelScene::instance->paused = true;
    step(5);
    EXPECT_EQ(node->getCurrentFrame(), reached);
}

} // namespace
