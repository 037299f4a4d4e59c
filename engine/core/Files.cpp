#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// An open file or folder, closed at the end of the scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_handle(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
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

private:
    int m_handle;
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

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = fs::path(path) += ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.write(bytes) || !file.sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name is durable only once the folder is.
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

} // namespace engine
