#pragma once

#include "engine/core/Files.h"
#include "engine/storage/StoreFormat.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Integers and strings by key, kept in one file in the given folder. A flush is atomic and durable and keeps the
/// previous good file, to which a damaged one falls back.
///
/// Only a file that was read whole and fails its checksum is damaged. One that cannot be read, after a few tries for
/// errors that pass, is left as it is: the store then starts empty and writes nothing over it.
class KeyValueStore {
public:
    static constexpr std::string_view FILE_NAME = "store.txt";
    static constexpr std::string_view PREVIOUS_FILE_NAME = "store.previous.txt";

    /// Reads a file whole; tests put failures in its place.
    using Reader = std::function<FileContents(const std::filesystem::path&)>;

    explicit KeyValueStore(const std::filesystem::path& folder, const Reader& reader = readWholeFile);
    /// Flushes.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    /// Writes nothing when nothing has changed. A failure is logged and leaves the old file.
    bool flush();

    /// The saved file that could not be read, when there is one; while there is, flush() writes nothing.
    [[nodiscard]] const std::optional<std::filesystem::path>& getUnreadableFile() const { return m_unreadableFile; }

private:
    void keepPreviousFile() const;

    std::filesystem::path m_file;
    std::filesystem::path m_previousFile;
    std::optional<std::filesystem::path> m_unreadableFile;
    StoreFormat::Entries m_values;
    bool m_changed = false;
    bool m_refusalLogged = false;
};

} // namespace engine
