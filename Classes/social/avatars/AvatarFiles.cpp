#include "social/avatars/AvatarFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "social/web/Fields.h"

namespace {

std::string pathOf(const std::string& name)
{
    return name.empty() ? name : engine::files().getWritablePath() + name;
}

} // namespace

namespace AvatarFiles {

std::string name(const std::string& prefix, const std::string& id)
{
    return Fields::isSafeId(id) ? prefix + id + "_avatar.jpg" : "";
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
