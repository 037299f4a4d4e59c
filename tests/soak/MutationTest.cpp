// Whatever the game reads may be damaged. Its readers may refuse it or complain, but neither they nor the game that
// goes on with what they accepted may crash or hang. $BRACKENFOLD_SOAK_SEED chooses other mutations.

#include "soak/Mutation.h"
#include "AppScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/animation/AnimationData.h"
#include "display/animation/AnimationParser.h"
#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "objects/character/SheepDescription.h"
#include "objects/character/SheepHurtAnimationData.h"
#include "soak/SoakFixture.h"
#include "social/SocialManager.h"
#include "social/web/WebAnswers.h"
#include "utils/GameConfig.h"
#include "utils/json/JsonConverter.h"

#include <iostream>

using namespace engine;

namespace {

// Prepares what the tests share: a seed printed at the start, so that it is known even after a
// crash, a rich player, and leave for the service to answer badly.
class MutationTest : public SoakFixture {
public:
    MutationTest() : SoakFixture(firstSeed())
    {
        std::cerr << "To replay: BRACKENFOLD_SOAK_SEED=" << seed << '\n';
        presetRichPlayer();
        expectBadAnswers();
    }

    /// Plays logged in, so that the friends' screens and saves are in use.
    void bootAndLogIn()
    {
        boot();
        SocialManager::instance->loginOnFacebook();
        pass(180);
    }

    // False when the text is no JSON dictionary or when the game refuses its content. After true,
    // the game plays with the new settings.
    [[nodiscard]] static bool offerConfiguration(const std::string& text)
    {
        const std::optional<JsonValue> document = JsonConverter::dictionaryFrom(text);
        return document && GameConfig::getInstance()->updateConfigData(*document);
    }
};

TEST_F(MutationTest, ConfigurationsAreRefusedOrPlayable)
{
    boot();
    const std::string original = ConfigDocument().text();
    int refused = 0;
    for (int i = 0; i < 200; ++i)
        refused += offerConfiguration(Mutation::ofAnything(original, chance)) ? 0 : 1;
    // If nothing had been refused, the mutations would hardly have touched what the game checks.
    EXPECT_GT(refused, 0);

    // Odd numbers that the game accepts pile up, so that a short game meets many.
    for (int round = 0; round < 6; ++round) {
        // Each round starts again from the undamaged text, so that oddities pile up within a round
        // but not across rounds.
        std::string accepted = original;
        for (int i = 0; i < 60; ++i) {
            // A refused text is dropped, and the next mutation starts from the last one that the
            // game took.
            if (std::string text = Mutation::ofNumber(accepted, chance); offerConfiguration(text))
                accepted = std::move(text);
        }
        // Makes sure that at least one change was accepted; otherwise the game would play with its
        // usual settings.
        ASSERT_NE(accepted, original);
        play(30);
    }
}

TEST_F(MutationTest, ServiceAnswersAreReadSafely)
{
    const std::vector<std::string> answers{"Ada|40|2001|3*Robin|12|1001|0*#Zoe|5|2002|1|9",
                                           "120*40*3*0",
                                           "true|77",
                                           "Ada*1*50*-*2001*40#Zoe*2*9*-*2002*3#",
                                           "40*Ada|5*Zoe|",
                                           "1|0|",
                                           "1001*0*2001*10*0*2001*Ada*7200#"};
    for (int i = 0; i < 5000; ++i) {
        // The body goes to all the readers below, whichever of them its format was meant for, so
        // they also meet well-formed text of the wrong kind.
        const std::string body = Mutation::ofAnything(chance.pick(answers), chance);
        // Two fresh friends for each body. The readers may fill them in but must neither add nor
        // remove one.
        std::vector<FriendData> friends(2);
        WebAnswers::applyFriendsOnline(body, friends);
        std::ignore =
            std::tuple(WebAnswers::applyFriendScores(body, friends), WebAnswers::isErrorPage(body),
                       WebAnswers::isLoginName(body), WebAnswers::playerRecord(body), WebAnswers::scoreToAnnounce(body),
                       WebAnswers::leaderboard(body), WebAnswers::notifications(body), WebAnswers::bonuses(body));
        ASSERT_EQ(friends.size(), 2U) << body;
    }

    // Switched on before the boot, so that the answers to the login are damaged too.
    network.mutating = true;
    bootAndLogIn();
    play(240);
}

TEST_F(MutationTest, SavedStringsAreReadSafely)
{
    bootAndLogIn();
    play(120);
    shutDown();
    // Read after the shutdown, when the game no longer writes to the file. A missing or unreadable
    // file makes value() throw, which fails the test.
    const auto saved = StoreFormat::decode(readFile(dataFolder() / KeyValueStore::FILE_NAME).value()).value();

    for (int round = 0; round < 8; ++round) {
        // They are stored with good digests, or the game would not even look at them.
        for (const auto& [key, value] : saved) {
            // Short whole numbers such as "250" are kept as they are, unless their key ends in
            // "_time". A value like "12.5" is no counter and gets damaged.
            const bool isCounter = value.size() < 10 && value.find_first_not_of("-0123456789") == std::string::npos;
            // The digests are skipped, as presetting a value brings its own. The damage starts
            // from the first game's values in each round, not from those of the round before.
            if (!key.ends_with("_hash"))
                presetSaved(key, isCounter && !key.ends_with("_time") ? value : Mutation::ofAnything(value, chance));
        }
        // Requests left over from the last game must not be answered into the next one.
        network.dropRequests();
        boot();
        play(20);
        shutDown();
    }
}

TEST_F(MutationTest, AnimationsAreRefusedOrPlayable)
{
    boot();
    int played = 0;
    // A damaged name is rightly reported as a picture that is missing.
    diagnostics.allowMissingAssets();
    // Only assertions from this one source are excused; one from elsewhere still fails the test.
    diagnostics.allowAssertionsIn("AnimatedNodeParts.cpp");
    for (const char* name : {"warning", "card anim", "shop lock", "coin spark anim", "present anim"}) {
        const std::string original = files().read(std::string(name) + ".xml").value();
        for (int i = 0; i < 100; ++i) {
            // Declared outside the try block, so that the data outlives the node that is created
            // from its raw pointer.
            std::unique_ptr<AnimationData> animation;
            try {
                animation = AnimationParser::parse(name, Mutation::ofAnything(original, chance), 0, 1.f);
            } catch (const AnimationError&) {
                // An AnimationError is a proper refusal. Another exception is not caught and fails
                // the test.
                continue;
            }
            const Ref<AnimatedNode> node = AppScene::instance->addChild(AnimatedNode::create(animation.get()));
            // With 10 frames there are 11 updates of 1.3 steps, 14.3 in all, so the updates also
            // fall between whole steps.
            for (int frame = 0; frame <= node->getFrameCount(); ++frame)
                node->update(FRAME * 1.3f);
            node->removeFromParent();
            // Drained each time round, so that nothing in the pool outlasts the animation data of
            // its round.
            ReleasePool::drain();
            ++played;
        }
    }
    // At least one damaged animation must have been accepted, or the playing above was never
    // tried.
    EXPECT_GT(played, 0);
}

TEST_F(MutationTest, HurtFilesAreReadSafely)
{
    boot();
    for (SheepId id = 0; id < SELECTABLE_SHEEP_COUNT; ++id) {
        const std::string original = files().read(SheepDescription::of(id).hurtAnimation + ".xml").value();
        for (int i = 0; i < 40; ++i) {
            // Each mutation overwrites the same file in the data folder, from where the next line
            // loads it by its name without the ending.
            ASSERT_TRUE(writeFileAtomically(dataFolder() / "mutated.xml", Mutation::ofAnything(original, chance)));
            // The loop binds to a member of the temporary, which keeps the whole object alive
            // until the loop ends. Whatever the file claims, behindCount may not exceed the number
            // of clips.
            for (const SheepHurtLayerData& layer : SheepHurtAnimationData(id, "mutated").layers)
                ASSERT_LE(layer.behindCount, std::ssize(layer.clips));
        }
    }
}

} // namespace
