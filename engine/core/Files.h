#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Finds files by name: in the asset folder, then in each search path in the order they were added.
/// An absolute name is taken as it is. The working directory is never consulted.
class Files {
public:
    Files(const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder);

    /// A relative folder lies inside the asset folder.
    void addSearchPath(const std::string& folder);

    /// The folder for saves and downloads, ending in a slash.
    [[nodiscard]] const std::string& getWritablePath() const { return m_writablePath; }

    [[nodiscard]] std::optional<std::string> find(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const { return find(name).has_value(); }
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

private:
    std::vector<std::filesystem::path> m_searchPaths;
    std::string m_writablePath;
};

/// The whole of a file, or why it could not be read: std::errc::no_such_file_or_directory when there is none.
struct FileContents {
    std::string bytes;
    std::error_code error;
};

[[nodiscard]] FileContents readWholeFile(const std::filesystem::path& path);
/// Nothing when the file cannot be read whole, for whatever reason.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it: after a crash the path holds the old bytes or the new ones.
/// The temporary file is made anew, so that nothing already at its name, a link planted there included, is followed
/// or written into; the rename replaces a link at the path itself rather than following it.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
