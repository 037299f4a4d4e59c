#include "engine/storage/KeyValueStore.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <thread>

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    KeyValueStoreTest()
    {
        setDiagnostics({.onLog = [this](std::string_view line) { logged += line; }});
    }
    ~KeyValueStoreTest() override { setDiagnostics({}); }

    void saveCoins(int coins) const { KeyValueStore(folder).setInt("coins", coins); }
    int savedCoins() const { return KeyValueStore(folder).getInt("coins", -1); }

    TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path file = folder / KeyValueStore::FILE_NAME;
    std::string logged;
};

TEST_F(KeyValueStoreTest, AnyKeyAndValueSurvivesARestart)
{
    using namespace std::string_literals;
    const std::vector<std::string> awkward = {"", "a=b", "two\nlines\n", "\\", "\\n=\\\\", "Привет", "nul\0inside"s};
    {
        KeyValueStore store(folder);
        store.setInt("lowest", INT_MIN);
        store.setString("not a number", "12 sheep");
        for (const std::string& text : awkward)
            store.setString(text, text);
    }

    const KeyValueStore store(folder);
    EXPECT_EQ(store.getInt("lowest"), INT_MIN);
    EXPECT_EQ(store.getInt("not a number", 7), 7);
    EXPECT_EQ(store.getInt("absent", 7), 7);
    for (const std::string& text : awkward)
        EXPECT_EQ(store.getString(text, "absent"), text);
    EXPECT_EQ(logged, "");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsKeptAsideAndThePreviousOneIsUsed)
{
    saveCoins(1);
    saveCoins(2);
    const std::string good = readFile(file).value();
    const std::vector<std::string> damaged = {"", good.substr(0, good.size() - 1), "coins=9" + good.substr(7),
                                              "\xff\xfe"};

    for (const std::string& bytes : damaged) {
        logged.clear();
        ASSERT_TRUE(writeFileAtomically(file, bytes));
        EXPECT_EQ(savedCoins(), 1);
        EXPECT_THAT(logged, HasSubstr("damaged"));
    }

    std::vector<std::string> keptAside;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension().string().starts_with(".damaged"))
            keptAside.push_back(readFile(entry.path()).value());
    }
    EXPECT_THAT(keptAside, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(KeyValueStoreTest, StartsEmptyWhenNeitherFileIsOfUse)
{
    fs::create_directories(file / "a folder in its place");
    std::ofstream(folder / KeyValueStore::PREVIOUS_FILE_NAME) << "rubbish";

    EXPECT_EQ(savedCoins(), -1);
    saveCoins(3);
    EXPECT_EQ(savedCoins(), 3);
}

TEST_F(KeyValueStoreTest, AFullDiskLeavesTheOldFileAndTheNextFlushTriesAgain)
{
    saveCoins(1);
    KeyValueStore store(folder);
    store.setInt("coins", 2);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(logged, HasSubstr("cannot write"));
    EXPECT_EQ(savedCoins(), 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(savedCoins(), 2);
}

std::string ballastOf(int generation)
{
    return std::string(2000, static_cast<char>('a' + generation % 26));
}

/// Flushes one generation after another for ever, writing a byte to `progress` before each flush.
[[noreturn]] void keepFlushing(const fs::path& folder, int progress)
{
    KeyValueStore store(folder);
    for (int generation = store.getInt("generation") + 1;; ++generation) {
        store.setString("ballast", ballastOf(generation));
        store.setInt("generation", generation);
        if (write(progress, ".", 1) != 1 || !store.flush())
            _exit(1);
    }
}

/// Returns how many flushes the process had begun.
int killWhileFlushing(const fs::path& folder, std::chrono::microseconds after)
{
    std::array<int, 2> progress{};
    EXPECT_EQ(pipe(progress.data()), 0);
    const pid_t child = fork();
    if (child == 0)
        keepFlushing(folder, progress[1]);
    close(progress[1]);

    char byte = 0;
    int begun = static_cast<int>(read(progress[0], &byte, 1));
    std::this_thread::sleep_for(after);
    if (child > 0)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    while (read(progress[0], &byte, 1) == 1)
        ++begun;
    close(progress[0]);
    return begun;
}

TEST_F(KeyValueStoreTest, KilledInMidFlushItHoldsTheOldOrTheNewState)
{
    KeyValueStore(folder).setString("ballast", ballastOf(0));
    int generation = 0;
    for (int round = 0; round < 200; ++round) {
        const int newest = generation + killWhileFlushing(folder, std::chrono::microseconds(round * 20));

        const KeyValueStore store(folder);
        generation = store.getInt("generation");
        ASSERT_THAT(generation, testing::AnyOf(newest - 1, newest)) << "round " << round;
        ASSERT_EQ(store.getString("ballast"), ballastOf(generation));
        ASSERT_EQ(logged, "") << "round " << round;
    }
}

} // namespace
