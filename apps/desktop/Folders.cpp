/*
 * Finds the assets by the place of the running executable and the user's data by environment
 * variables. The assets must exist already, while the data folder is only named here and not
 * checked or made.
 */
#include "apps/desktop/Folders.h"

#include "engine/core/Diagnostics.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// An unset variable gives an empty path. That is not absolute, so userData() passes over it as it
// does over a relative one.
fs::path pathInVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

fs::path Folders::findAssets()
{
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = home / "assets";
    const fs::path installed = (home / BRACKENFOLD_INSTALLED_ASSETS).lexically_normal();

    // With an error code, a folder that cannot be examined counts as absent instead of throwing,
    // and the next one gets its turn.
    std::error_code ignored;
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder / "animations", ignored))
            return folder;
    }
    throw engine::StartupError("the game's assets are neither in " + built.string() + " nor in " + installed.string());
}

fs::path Folders::userData()
{
    if (const fs::path data = pathInVariable("XDG_DATA_HOME"); data.is_absolute())
        return data / "brackenfold";
    if (const fs::path home = pathInVariable("HOME"); home.is_absolute())
        return home / ".local/share/brackenfold";
    throw engine::StartupError("HOME is not set; name a folder for the game's data with --data-dir");
}
