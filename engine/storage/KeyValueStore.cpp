/*
 * Loads a map of strings from disk once, in the constructor, then serves reads and writes from
 * memory and writes the whole map back on flush. Loading turns to the previous file only when the
 * main one is absent or damaged. Its outcome also governs saving: once m_unreadableFile is set, a
 * flush with pending changes is refused before it touches the disk. m_changed links the setters to
 * flush(), which clears it only after a successful write.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(fs::path path, const std::string& suffix)
{
    return path += suffix;
}

/// Under a name of its own, so that nothing overwrites what might still be rescued.
void setAside(const fs::path& file)
{
    std::error_code ignored;
    fs::path aside = withSuffix(file, ".damaged");
    // Takes the first free name: store.txt.damaged, then store.txt.damaged2, store.txt.damaged3
    // and so on. An error in exists() counts as "not there" and ends the search.
    for (int n = 2; fs::exists(aside, ignored); ++n)
        aside = withSuffix(file, ".damaged" + std::to_string(n));
    fs::rename(file, aside, ignored);
    log("storage: %s is damaged and is kept as %s", file.c_str(), aside.filename().c_str());
}

constexpr int READ_ATTEMPTS = 5;
constexpr std::chrono::milliseconds FIRST_PAUSE{20};

/// Errors after which the same read may well succeed a moment later.
bool passes(const std::error_code& error)
{
    static const std::errc passing[] = {std::errc::interrupted,
                                        std::errc::resource_unavailable_try_again,
                                        std::errc::device_or_resource_busy,
                                        std::errc::too_many_files_open,
                                        std::errc::too_many_files_open_in_system,
                                        std::errc::not_enough_memory,
                                        std::errc::no_buffer_space,
                                        std::errc::io_error};
    return std::ranges::any_of(passing, [&error](std::errc kind) { return error == kind; });
}

// Blocks the calling thread between attempts. Five attempts leave four pauses of 20, 40, 80 and
// 160 ms, so a file that stays busy costs about 300 ms on top of the reads. Other errors, a
// missing file among them, return at once.
FileContents readPatiently(const fs::path& file, const KeyValueStore::Reader& reader)
{
    FileContents contents = reader(file);
    auto pause = FIRST_PAUSE;
    for (int attempt = 1; attempt < READ_ATTEMPTS && passes(contents.error); ++attempt, pause *= 2) {
        std::this_thread::sleep_for(pause);
        contents = reader(file);
    }
    return contents;
}

struct Loaded {
    enum class Outcome { Absent, Read, Damaged, Unreadable } outcome;
    StoreFormat::Entries entries;
};

Loaded load(const fs::path& file, const KeyValueStore::Reader& reader)
{
    const FileContents contents = readPatiently(file, reader);
    // Tested before the general error, or a first start without a save would count as unreadable
    // and block all saving.
    if (contents.error == std::errc::no_such_file_or_directory)
        return {Loaded::Outcome::Absent};
    if (contents.error) {
        log("storage: the save %s cannot be read (%s); it is left as it is, and nothing is saved over it", file.c_str(),
            contents.error.message().c_str());
        return {Loaded::Outcome::Unreadable};
    }
    auto entries = StoreFormat::decode(contents.bytes);
    if (!entries) {
        // Once the damaged file has lost its name, the next keepPreviousFile() finds nothing to
        // link, so the damaged bytes do not replace the good previous file.
        setAside(file);
        return {Loaded::Outcome::Damaged};
    }
    return {Loaded::Outcome::Read, std::move(*entries)};
}

} // namespace

KeyValueStore::KeyValueStore(const fs::path& folder, const Reader& reader)
    : m_file(folder / FILE_NAME), m_previousFile(folder / PREVIOUS_FILE_NAME)
{
    using enum Loaded::Outcome;
    Loaded current = load(m_file, reader);
    if (current.outcome == Read) {
        m_values = std::move(current.entries);
        return;
    }
    if (current.outcome == Unreadable) {
        m_unreadableFile = m_file;
        return;
    }

    Loaded previous = load(m_previousFile, reader);
    if (previous.outcome == Read) {
        log("storage: falling back to %s", m_previousFile.c_str());
        m_values = std::move(previous.entries);
        // Makes the next flush write the main file again, even if no setter is called before it.
        m_changed = true;
    } else if (previous.outcome == Unreadable) {
        // Saving from an empty start would let a later flush replace this file, through
        // keepPreviousFile(), with one that lacks its entries.
        m_unreadableFile = m_previousFile;
    }
}

KeyValueStore::~KeyValueStore()
{
    flush();
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    const std::string text = getString(key);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits an int. "12" gives 12, while "12a", an
    // out-of-range number and the empty text of a missing key give the fallback.
    return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value)
{
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    // `added` is needed for an empty value under a new key: the fresh entry is empty too, so the
    // comparison alone would see no change.
    m_changed = m_changed || added || entry->second != value;
    entry->second = value;
}

bool KeyValueStore::flush()
{
    if (!m_changed)
        return true;
    if (m_unreadableFile) {
        // Logs the refusal only once per store. m_changed stays true, so each later call returns
        // false as well.
        if (!std::exchange(m_refusalLogged, true))
            log("storage: nothing is saved while %s cannot be read", m_unreadableFile->c_str());
        return false;
    }

    // Must run before the write, while m_file still holds the last save. Its own failure does not
    // stop the new save.
    keepPreviousFile();
    m_changed = !writeFileAtomically(m_file, StoreFormat::encode(m_values));
    if (m_changed)
        log("storage: cannot write %s", m_file.c_str());
    return !m_changed;
}

void KeyValueStore::keepPreviousFile() const
{
    // A second name for bytes that are already on the disk costs no write, and the first name is never missing.
    // Where there are no hard links the bytes are copied, as any other file is written.
    const fs::path temporary = withSuffix(m_previousFile, ".tmp");
    std::error_code error;
    // create_hard_link() fails if the name is taken, so a leftover has to go first. One can remain
    // after a failed save: both names then belong to the same file, and a POSIX rename between
    // them does nothing.
    fs::remove(temporary, error);
    fs::create_hard_link(m_file, temporary, error);
    if (!error)
        fs::rename(temporary, m_previousFile, error);
    else if (const std::optional<std::string> bytes = readFile(m_file))
        static_cast<void>(writeFileAtomically(m_previousFile, *bytes));
}

} // namespace engine
