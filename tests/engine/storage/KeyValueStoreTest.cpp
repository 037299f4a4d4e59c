/*
 * Exercises the store on real files in a temporary folder. Values go in through short-lived
 * stores, which write when they are destroyed, and come back through new ones, so a check sees
 * what reached the disk. In between, the tests spoil the files, make reads or writes fail, or kill
 * a process in mid-flush. The fixture gathers the log, because whether the store complained is
 * part of what is expected.
 */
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
using testing::Not;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    KeyValueStoreTest()
    {
        // The handler holds a pointer to this fixture, so the destructor has to take it out again
        // before the next test logs anything.
        setDiagnostics({.onLog = [this](std::string_view line) { logged += line; }});
    }
    ~KeyValueStoreTest() override { setDiagnostics({}); }

    // The temporary store saves as it is destroyed at the end of the statement. A second call
    // moves the first call's value to the previous file.
    void saveCoins(int coins) const { KeyValueStore(folder).setInt("coins", coins); }
    int savedCoins() const { return KeyValueStore(folder).getInt("coins", -1); }

    // The two paths below are made from this member, so it must stay declared before them.
    TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path file = folder / KeyValueStore::FILE_NAME;
    std::string logged;
};

TEST_F(KeyValueStoreTest, AnyKeyAndValueSurvivesARestart)
{
    using namespace std::string_literals;
    // The texts hold what the file format itself uses: the equals sign, line breaks and
    // backslashes, among them a backslash followed by n that must not come back as a line break.
    // The s suffix keeps the part after the nul.
    const std::vector<std::string> awkward = {"", "a=b", "two\nlines\n", "\\", "\\n=\\\\", "Привет", "nul\0inside"s};
    {
        KeyValueStore store(folder);
        store.setInt("lowest", INT_MIN);
        // It begins with digits, yet reading it as a number must give the fallback and not 12.
        store.setString("not a number", "12 sheep");
        for (const std::string& text : awkward)
            store.setString(text, text);
    }

    // The first store has gone out of scope by now, so its values come from the disk.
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
    // One copy lacks its last byte. Another has a different number in an otherwise whole line,
    // which can be noticed only by checking the contents and not by their form.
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
    // Each damaged file must still be there with its bytes unchanged, so a later one may not
    // replace an earlier one.
    EXPECT_THAT(keptAside, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(KeyValueStoreTest, StartsEmptyWhenNeitherFileIsOfUse)
{
    // The unnamed stream closes at the end of the statement, so the text is on the disk before a
    // store looks for it.
    std::ofstream(folder / KeyValueStore::PREVIOUS_FILE_NAME) << "rubbish";

    EXPECT_EQ(savedCoins(), -1);
    saveCoins(3);
    EXPECT_EQ(savedCoins(), 3);
}

/// Fails to read `failing` with `error` the first `times` times, and reads everything else as it is.
KeyValueStore::Reader failingReader(const fs::path& failing, std::errc error, int times, int& attempts)
{
    // The count is held by reference, so the variable must outlive the store that keeps this
    // reader.
    return [=, &attempts](const fs::path& file) {
        // The path is compared first, so reads of other files do not count. With `times` at 2,
        // reads one and two fail, the third succeeds and `attempts` ends at 3.
        if (file != failing || ++attempts > times)
            return readWholeFile(file);
        return FileContents{.error = std::make_error_code(error)};
    };
}

TEST_F(KeyValueStoreTest, AReadThatFailsForAMomentIsTriedAgain)
{
    saveCoins(1);
    saveCoins(2);
    for (const std::errc error :
         {std::errc::interrupted, std::errc::too_many_files_open, std::errc::not_enough_memory, std::errc::io_error}) {
        int attempts = 0;
        const KeyValueStore store(folder, failingReader(file, error, 2, attempts));
        EXPECT_EQ(store.getInt("coins"), 2) << std::make_error_code(error).message();
        EXPECT_EQ(attempts, 3);
        EXPECT_FALSE(store.getUnreadableFile());
    }
    EXPECT_EQ(logged, "");
    // The current and the previous file, with no copy set aside.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 2);
}

TEST_F(KeyValueStoreTest, ASaveThatCannotBeReadIsLeftAsItIsAndNothingIsWrittenOverIt)
{
    saveCoins(1);
    saveCoins(2);
    const fs::path previous = folder / KeyValueStore::PREVIOUS_FILE_NAME;
    const std::string current = readFile(file).value();
    const std::string older = readFile(previous).value();

    struct Case {
        fs::path failing;
        std::errc error;
        int times;
    };
    // A refused permission fails once: if the store tried again it would succeed and read 2, so
    // that error must be final at once. A hundred failures outlast the retries of the passing
    // errors. The case of the previous file comes last because it deletes the current one.
    const Case cases[] = {{file, std::errc::permission_denied, 1},
                          {file, std::errc::io_error, 100},
                          {file, std::errc::too_many_files_open, 100},
                          {previous, std::errc::permission_denied, 1}};
    for (const Case& failure : cases) {
        logged.clear();
        if (failure.failing == previous)
            fs::remove(file);
        int attempts = 0;
        {
            KeyValueStore store(folder, failingReader(failure.failing, failure.error, failure.times, attempts));
            // The previous file could be read in the first three cases, but falling back to it
            // would pass old progress off as the newest.
            EXPECT_EQ(store.getInt("coins", -1), -1);
            EXPECT_EQ(store.getUnreadableFile(), failure.failing);
            store.setInt("coins", 5);
            // The new value is accepted in memory and refused on the disk. The store's destructor
            // runs after this, and the checks below cover that too.
            EXPECT_FALSE(store.flush());
        }
        const std::string said = std::make_error_code(failure.error).message();
        EXPECT_THAT(logged, HasSubstr("the save " + failure.failing.string() + " cannot be read (" + said + ")"));
        EXPECT_THAT(logged, Not(HasSubstr("damaged")));
        if (failure.failing == file) {
            EXPECT_EQ(readFile(file), current);
        }
        EXPECT_EQ(readFile(previous), older);
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), failure.failing == file ? 2 : 1);
    }
}

TEST_F(KeyValueStoreTest, AFolderInPlaceOfTheSaveIsNotTakenForDamage)
{
    // The inner folder shows afterwards that the outer one was neither replaced nor emptied.
    fs::create_directories(file / "a folder in its place");
    {
        KeyValueStore store(folder);
        EXPECT_EQ(store.getUnreadableFile(), file);
        store.setInt("coins", 3);
    }
    EXPECT_THAT(logged, HasSubstr("cannot be read"));
    EXPECT_TRUE(fs::is_directory(file / "a folder in its place"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 1);
}

TEST_F(KeyValueStoreTest, LinksPlantedAtTheTemporaryNamesAreNotFollowed)
{
    const TemporaryFolder elsewhere;
    const fs::path victim = elsewhere.path() / "victim";
    const fs::path nowhere = elsewhere.path() / "nowhere";
    std::ofstream(victim) << "keep me";
    saveCoins(1);

    // One link leads to a file that could be overwritten, the other to a name that writing through
    // the link would create.
    for (const fs::path& target : {victim, nowhere}) {
        for (const char* name : {"store.txt.tmp", "store.previous.txt.tmp"}) {
            // Removing a link leaves its target alone.
            fs::remove(folder / name);
            fs::create_symlink(target, folder / name);
        }
        saveCoins(savedCoins() + 1);
        EXPECT_EQ(readFile(victim), "keep me");
        EXPECT_FALSE(fs::exists(nowhere));
    }
    EXPECT_EQ(savedCoins(), 3);
    EXPECT_EQ(KeyValueStore(folder).getString("coins"), "3");
    EXPECT_EQ(logged, "");
}

TEST_F(KeyValueStoreTest, AFullDiskLeavesTheOldFileAndTheNextFlushTriesAgain)
{
    saveCoins(1);
    KeyValueStore store(folder);
    store.setInt("coins", 2);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are less than `coins=2` alone needs. The hard limit stays as it was, so the soft
    // one can be raised again.
    const rlimit full{4, usual.rlim_max};
    // Going over the limit raises this signal, which by default ends the process. Ignored, it lets
    // the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The result is kept and checked after the limit is back, so that nothing the checks write is
    // cut short.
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
    // The letter follows from the generation, 0 giving a and 27 giving b, so ballast from another
    // flush than the number beside it is noticed.
    return std::string(2000, static_cast<char>('a' + generation % 26));
}

/// Flushes one generation after another for ever, writing a byte to `progress` before each flush.
[[noreturn]] void keepFlushing(const fs::path& folder, int progress)
{
    KeyValueStore store(folder);
    for (int generation = store.getInt("generation") + 1;; ++generation) {
        store.setString("ballast", ballastOf(generation));
        store.setInt("generation", generation);
        // The byte goes first, so a flush cut short is counted as begun. _exit() leaves without
        // running the cleanup of the test program that was forked.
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
    // While this end stays open here, the reading loop below would never see the end of the pipe.
    close(progress[1]);

    char byte = 0;
    // Waits for the first flush to begin, so the delay is not spent on starting the process.
    int begun = static_cast<int>(read(progress[0], &byte, 1));
    std::this_thread::sleep_for(after);
    // If fork() failed, child is -1, and kill() would take that as every process it may signal.
    if (child > 0)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    // The child is dead and its end of the pipe closed, so this takes the bytes still waiting and
    // then stops.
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
        // The delay grows from 0 to 3980 microseconds, to hit different moments of a flush. With
        // generation 7 saved and 3 flushes begun, the newest is 10.
        const int newest = generation + killWhileFlushing(folder, std::chrono::microseconds(round * 20));

        const KeyValueStore store(folder);
        generation = store.getInt("generation");
        // A flush begins after the one before it has succeeded, so just the last can be in doubt:
        // 9 or 10 in that example.
        ASSERT_THAT(generation, testing::AnyOf(newest - 1, newest)) << "round " << round;
        ASSERT_EQ(store.getString("ballast"), ballastOf(generation));
        ASSERT_EQ(logged, "") << "round " << round;
    }
}

} // namespace
