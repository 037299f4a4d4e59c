/*
 * Ties a shader file to a program in the engine's cache. create() builds the program and stores it
 * under the key, find() looks it up, and reload() rebuilds that same cached object from the file.
 */
#include "display/CachedShader.h"

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Program.h"

using namespace engine;

namespace {

/// Late, so that the engine has restored its own resources.
constexpr int RELOAD_PRIORITY = 100'000'000;

std::string readSource(std::string_view file)
{
    const std::optional<std::string> source = files().read(file);
    if (!source)
        reportMissingAsset("shader", file);
    return source.value_or("");
}

} // namespace

Program* CachedShader::find() const
{
    return programs().find(key);
}

Program& CachedShader::create(std::function<void()> onContextLost) const
{
    // Allocated once and never deleted, so the listener's owner is not destroyed during static
    // destruction at exit.
    static const Lifetime& PROCESS = *new Lifetime;
    events().listen(EVENT_RENDERER_RECREATED, PROCESS, std::move(onContextLost), RELOAD_PRIORITY);

    Program* program = Program::create(readSource(file));
    programs().add(key, program);
    return *program;
}

Program& CachedShader::reload() const
{
    // The result is dereferenced unchecked, so create() must have run first.
    Program& program = *find();
    program.rebuild(readSource(file));
    return program;
}
