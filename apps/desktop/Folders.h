#pragma once

#include <filesystem>

/// Where the desktop keeps things. Both functions throw engine::StartupError when there is no such place.
namespace Folders {

/// Beside the executable in a build, and under share/ in an installed copy. The working directory plays no part.
[[nodiscard]] std::filesystem::path findAssets();

/// The game's folder among the user's data, by the XDG base directory rules.
[[nodiscard]] std::filesystem::path userData();

} // namespace Folders
