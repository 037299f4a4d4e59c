#pragma once

#include "engine/render/Material.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A fragment shader linked with the engine's vertex shader. The fragment source may declare
///
///     varying vec4 v_color;        // the node's displayed colour and opacity, premultiplied
///     varying vec2 v_texCoord;
///     uniform sampler2D u_texture; // premultiplied
///
/// and gets a default float precision. A source that does not compile is logged and draws as the standard program.
class Program : public RefCounted {
public:
    /// The vertex attributes, by their locations.
    enum Attribute : unsigned { POSITION, TEX_COORD, COLOR };

    [[nodiscard]] static Program* create(std::string_view fragmentSource) { return make<Program>(fragmentSource); }
    /// The standard program: the texture times the colour.
    Program();
    explicit Program(std::string_view fragmentSource);
    ~Program() override;

    /// Compiles and links anew; uniform locations must be looked up again.
    void rebuild(std::string_view fragmentSource);

    /// -1 when the program has no such uniform.
    [[nodiscard]] int getUniformLocation(const std::string& name) const;
    /// Sets the value now, for whatever is drawn afterwards; meant for custom commands.
    void setUniform(const Uniform& uniform) const;

    /// Makes the program current. Design units map to clip space as position * (x, y) + (z, w).
    void use(const std::array<float, 4>& projection) const;

private:
    unsigned m_handle = 0;
    int m_projectionLocation = -1;
};

/// Programs by name.
class ProgramCache {
public:
    void add(std::string_view key, Program* program) { m_programs.insert_or_assign(std::string(key), program); }
    /// Null when nothing is cached under the key.
    [[nodiscard]] Program* find(std::string_view key) const;

private:
    std::map<std::string, Ref<Program>, std::less<>> m_programs;
};

} // namespace engine
