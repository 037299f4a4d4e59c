#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// An open file or folder, closed at the end of the scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_handle(::open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        if (m_handle < 0)
            m_error = std::error_code(errno, std::generic_category());
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }

    [[nodiscard]] bool write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_handle, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool sync() const { return ::fsync(m_handle) == 0; }

    /// Reads to the end; the error when that fails.
    [[nodiscard]] std::error_code readAll(std::string& bytes) const
    {
        if (m_error)
            return m_error;
        std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const ssize_t count = ::read(m_handle, buffer.data(), buffer.size());
            if (count == 0)
                return {};
            if (count > 0)
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return {errno, std::generic_category()};
        }
    }

    [[nodiscard]] bool isOpen() const { return m_handle >= 0; }

private:
    int m_handle;
    std::error_code m_error;
};

} // namespace

Files::Files(const fs::path& assetFolder, const fs::path& writableFolder)
    : m_searchPaths{fs::absolute(assetFolder)}, m_writablePath(fs::absolute(writableFolder) / "")
{}

void Files::addSearchPath(const std::string& folder)
{
    m_searchPaths.push_back(m_searchPaths.front() / folder);
}

std::optional<std::string> Files::find(std::string_view name) const
{
    for (const fs::path& folder : m_searchPaths) {
        const fs::path candidate = folder / name; // An absolute name replaces the folder.
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

FileContents readWholeFile(const fs::path& path)
{
    FileContents contents;
    contents.error = Descriptor(path, O_RDONLY).readAll(contents.bytes);
    if (contents.error)
        contents.bytes.clear();
    return contents;
}

std::optional<std::string> readFile(const fs::path& path)
{
    FileContents contents = readWholeFile(path);
    if (contents.error)
        return std::nullopt;
    return std::move(contents.bytes);
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    // Whatever is left at the temporary name, by a crash or by someone else, goes: a link is removed, not followed.
    // Should anything come back before the file is made, the exclusive creation fails rather than use it.
    const fs::path temporary = fs::path(path) += ".tmp";
    ::unlink(temporary.c_str());
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.isOpen())
        return false;
    if (!file.write(bytes) || !file.sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name is durable only once the folder is.
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

} // namespace engine
