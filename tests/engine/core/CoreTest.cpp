/*
 * Exercises the engine's core: frame order, node lifetime, background events, file lookup, the
 * design view, property lists, UTF-8 and logging. The tests on the shared fixture build a small
 * scene or use its services, and most advance it with step(). Callbacks append letters to a string
 * or raise a count, so one comparison shows who ran, how often and in what order. The plain tests
 * at the end need no scene and call their subject directly.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Utf8.h"
#include "engine/storage/KeyValueStore.h"

#include <thread>

namespace engine {
namespace {

using Core = EngineFixture;
using testing::ElementsAre;

class Ticker : public Node {
public:
    explicit Ticker(std::function<void()> onTick) : m_onTick(std::move(onTick)) {}
    void update(float) override { m_onTick(); }

private:
    std::function<void()> m_onTick;
};

TEST_F(Core, AFrameRunsUpdatesByPriorityThenPostedWork)
{
    std::string order;
    // Priorities are given out of order, and c and d share 5, so the result shows both the sorting
    // (a at -5, b at 0) and that equals keep the order in which they were scheduled.
    for (const auto& [name, priority] : {std::pair{'c', 5}, {'a', -5}, {'d', 5}, {'b', 0}})
        scene->addChild(make<Ticker>([&order, name = name] { order += name; }))->scheduleUpdateWithPriority(priority);
    const Ref<Node> outside = make<Ticker>([&] { order += 'x'; });
    outside->scheduleUpdate();
    // Joining before step() ensures that the work is already queued when the frame runs, so p
    // comes last because posted work follows the updates and not because the thread was late.
    std::thread([&] { scheduler().post([&] { order += 'p'; }); }).join();

    step();
    EXPECT_EQ(order, "abcdp");
}

TEST_F(Core, RemovalStopsUpdatesForGoodOnlyWithCleanup)
{
    int ticks = 0;
    const Ref<Node> parent = Node::create();
    parent->addChild(make<Ticker>([&] { ++ticks; }))->scheduleUpdate();

    // The first removal leaves the schedule in place, so adding the parent again brings the count
    // to 2. The second cleans up, which reaches the child as well, and the third round adds
    // nothing.
    for (const auto& [cleanup, expected] : {std::pair{Cleanup::No, 1}, {Cleanup::Yes, 2}, {Cleanup::No, 2}}) {
        scene->addChild(parent.get());
        step();
        parent->removeFromParent(cleanup);
        step();
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(Core, AnUpdateMayRemoveAndAddNodes)
{
    std::string order;
    scene
        ->addChild(make<Ticker>([&] {
            scene->removeAllChildren();
            scene->addChild(make<Ticker>([&] { order += 'n'; }))->scheduleUpdate();
            order += 'a';
        }))
        ->scheduleUpdate();
    scene->addChild(make<Ticker>([&] { order += 'b'; }))->scheduleUpdate();
    // Drops the pool's references, so the scene owns the first ticker when that clears the scene
    // from its own callback. One n after two steps means that a node added during an update waits
    // for the next frame.
    ReleasePool::drain();

    step();
    step();
    EXPECT_EQ(order, "an");
}

TEST_F(Core, AMadeNodeOutlivesTheFrameOnlyWhenKept)
{
    const auto dropped = Node::create()->lifetime().watch();
    Ref<Node> handle = Node::create();
    const auto kept = handle->lifetime().watch();
    EXPECT_FALSE(dropped.expired());

    step();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(kept.expired());
    handle.reset();
    EXPECT_TRUE(kept.expired());
}

TEST_F(Core, TheBackgroundStopsFramesAndSavesWhatIsUnflushed)
{
    std::string heard;
    const Lifetime owner;
    events().listen(
        EVENT_COME_TO_BACKGROUND, owner, [&] { heard += 'b'; }, 1);
    events().listen(
        EVENT_COME_TO_BACKGROUND, owner, [&] { heard += 'a'; }, -1);
    events().listen(EVENT_COME_TO_BACKGROUND, Lifetime(), [&] { heard += 'x'; });
    scene->addChild(make<Ticker>([&] { heard += 't'; }))->scheduleUpdate();
    storage().setInt("coins", 7);

    host->enterBackground();
    // Entering the background twice must not announce it twice, and the step that follows must not
    // tick.
    host->enterBackground();
    step();
    // A second store on the same path can see the 7 only if it was written out.
    EXPECT_EQ(KeyValueStore(files().getWritablePath()).getInt("coins"), 7);
    host->enterForeground();
    step();
    EXPECT_EQ(heard, "abt");
}

TEST_F(Core, FilesAreFoundInSearchOrderAndAFailedWriteKeepsTheOldFile)
{
    for (const std::string name : {"HD", "SD"}) {
        std::filesystem::create_directory(folder / name);
        writeAsset(name + "/a.txt", name);
        files().addSearchPath(name + "/");
    }
    EXPECT_EQ(files().read("a.txt"), "HD");
    EXPECT_EQ(files().read((folder / "SD/a.txt").string()), "SD");
    EXPECT_FALSE(files().exists(""));

    // A directory in the place of the temporary file makes the write fail before it can touch
    // a.txt.
    std::filesystem::create_directory(folder / "HD/a.txt.tmp");
    EXPECT_FALSE(writeFileAtomically(folder / "HD/a.txt", "new"));
    EXPECT_EQ(files().read("a.txt"), "HD");
}

TEST(View, AResizedWindowLetterboxesTheSameScreen)
{
    View view({720, 1560});
    view.setFixedDesignWidth(640);
    EXPECT_NEAR(view.getSize().height, 1386.67f, 0.01f);

    // Height is now the limit: 780 / 1386.67 = 0.5625, so 640 units take 360 pixels and the left
    // margin is (1000 - 360) / 2 = 320. Window y runs down and design y up, so 780 maps to 0.
    view.setFrameSize({1000, 780});
    EXPECT_EQ(view.getViewport(), (PixelRect{320, 0, 360, 780}));
    EXPECT_THAT(view.toDesign({320, 780}), IsAt(Vec2{0, 0}));
    EXPECT_THAT(view.toDesign({680, 0}), IsAt(Vec2{640, view.getSize().height}));
}

TEST(Value, PropertyListsReadAsValuesAndMismatchesFallBack)
{
    const Value list = parsePropertyList("<plist><dict><key>n</key><real>-2.9</real><key>big</key><real>1e30</real>"
                                         "<key>a</key><array><true/><string/></array></dict></plist>");
    EXPECT_EQ(list["n"].asInt(), -2);
    EXPECT_EQ(list["big"].asInt(), std::numeric_limits<int>::max());
    EXPECT_THAT(list["a"].asArray(), ElementsAre(Value(true), Value("")));
    EXPECT_EQ(list["a"]["none"].asInt(4), 4);
    EXPECT_TRUE(list.has("a"));
    EXPECT_FALSE(list.has("none") || list["a"].has("a"));
    EXPECT_TRUE(parsePropertyList("<plist><dict>").isNull());
}

TEST(Utf8, TextIsCutBetweenCharactersAndBrokenBytesAreReplaced)
{
    EXPECT_EQ(utf8::prefix("Овечка", 3), "Ове");
    // The literal is split because b would otherwise be read as another hex digit of the escape.
    // 0xff occurs nowhere in UTF-8, and 0xd0 opens a two-byte character that the end of the text
    // cuts off.
    EXPECT_EQ(utf8::decode("a\xff"
                           "b\xd0"),
              U"a\ufffdb\ufffd");
}

TEST(Log, AFailedCheckLogsTwoLinesAndControlCharactersStartNoOther)
{
    std::vector<std::string> lines;
    setDiagnostics({.onLog = [&](std::string_view line) { lines.emplace_back(line); }});
    EXPECT_TRUE(check(true));
    EXPECT_FALSE(check(false, "one\ntwo"));
    // Takes away the callback, which refers to the local vector, before the test returns.
    setDiagnostics({});
    EXPECT_THAT(lines, ElementsAre("Assert failed: one two", testing::HasSubstr("CoreTest.cpp function:")));
}

} // namespace
} // namespace engine
