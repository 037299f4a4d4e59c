#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

/// The downloaded pictures in the writable folder, kept within a budget of bytes: each picture that is stored makes
/// the oldest others go while the folder is over it. A picture that has gone is downloaded again when it is next asked
/// for.
class AvatarFolder {
public:
    /// Several thousand pictures of the size that is asked for.
    static constexpr std::uintmax_t BUDGET_BYTES = 32 * 1024 * 1024;

    /// Counts a picture that has just been written there.
    void onStored(const std::string& fileName);

private:
    struct Picture {
        std::uintmax_t bytes = 0;
        std::filesystem::file_time_type written;
    };

    void scan();
    void count(const std::string& fileName);
    void dropOldestBut(const std::string& fileName);

    std::filesystem::path m_folder;
    /// Read from the disk when the first picture is stored, and kept up to date from then on.
    std::optional<std::map<std::string, Picture>> m_pictures;
    std::uintmax_t m_total = 0;
};
