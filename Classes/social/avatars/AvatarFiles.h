#pragma once

#include <string>
#include <string_view>

/// Where people's downloaded pictures are kept. An id that is not safe in a file name has no file: every function
/// gives an empty text for it, and that person keeps the placeholder.
namespace AvatarFiles {

inline constexpr const char* LARGE_PREFIX = "large_";

[[nodiscard]] std::string name(const std::string& prefix, const std::string& id);
/// Whether a file of the writable folder is one of the pictures.
[[nodiscard]] bool isPictureName(std::string_view fileName);
/// For leaderboards.
[[nodiscard]] std::string smallPath(const std::string& id);
/// For the friends panel, banners and the markers in a run.
[[nodiscard]] std::string largePath(const std::string& id);

} // namespace AvatarFiles
