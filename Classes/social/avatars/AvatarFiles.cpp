/*
 * Derives picture file names and paths from a person's id, so that storing and looking up agree.
 */
#include "social/avatars/AvatarFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "social/web/Fields.h"

namespace {

constexpr std::string_view PICTURE_ENDING = "_avatar.jpg";

// An empty name stays empty; otherwise it would become the path of the folder itself.
std::string pathOf(const std::string& name)
{
    return name.empty() ? name : engine::files().getWritablePath() + name;
}

} // namespace

namespace AvatarFiles {

// With LARGE_PREFIX, a safe id 42 gives large_42_avatar.jpg.
std::string name(const std::string& prefix, const std::string& id)
{
    return Fields::isSafeId(id) ? prefix + id + std::string(PICTURE_ENDING) : "";
}

bool isPictureName(std::string_view fileName)
{
    return fileName.ends_with(PICTURE_ENDING);
}

std::string smallPath(const std::string& id)
{
    return pathOf(name("", id));
}

std::string largePath(const std::string& id)
{
    return pathOf(name(LARGE_PREFIX, id));
}

} // namespace AvatarFiles
