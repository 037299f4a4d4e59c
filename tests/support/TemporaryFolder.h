/*
 * Ties a folder under the system's temporary directory to the life of an object: the constructor
 * makes it or throws, and the destructor removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that is deleted with all its contents at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "brackenfold-XXXXXX";
        // mkdtemp writes the unique name over the X's in the string itself, so the path is taken
        // from it afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot create " + pattern);
        m_path = pattern;
    }

    // A copy would delete the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
