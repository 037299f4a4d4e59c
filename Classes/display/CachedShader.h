#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Program;
}

/// A fragment shader file whose program lives in the engine's program cache.
struct CachedShader {
    std::string_view key;
    std::string_view file;

    /// None before create().
    [[nodiscard]] engine::Program* find() const;

    /// Builds and caches the program. `onContextLost` is called whenever the renderer has been recreated.
    engine::Program& create(std::function<void()> onContextLost) const;

    /// Builds the cached program anew from the file.
    engine::Program& reload() const;
};
