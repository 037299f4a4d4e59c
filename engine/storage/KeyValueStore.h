#pragma once

#include "engine/storage/StoreFormat.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Integers and strings by key, kept in one file in the given folder. A flush is atomic and durable and keeps the
/// previous good file, to which a damaged one falls back.
class KeyValueStore {
public:
    static constexpr std::string_view FILE_NAME = "store.txt";
    static constexpr std::string_view PREVIOUS_FILE_NAME = "store.previous.txt";

    explicit KeyValueStore(const std::filesystem::path& folder);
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

private:
    void keepPreviousFile() const;

    std::filesystem::path m_file;
    std::filesystem::path m_previousFile;
    StoreFormat::Entries m_values;
    bool m_changed = false;
};

} // namespace engine
