/*
 * Turns fragment sources into linked GL programs that all share one vertex shader. The
 * constructors and rebuild() go through link(), and a source that fails is replaced by the
 * standard one. setUniform() and use() leave the program current in GL, so later uniform calls and
 * draws act on it.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

// The projection packs a scale in xy and an offset in zw. With a scale of 0.0025 and an offset of
// -1, x = 800 lands on 1, the right edge of clip space.
constexpr std::string_view VERTEX_SOURCE = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

/// Medium precision cannot address single pixels of a large atlas.
constexpr std::string_view FRAGMENT_PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr std::string_view STANDARD_FRAGMENT_SOURCE = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;

void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here. The shader is attached all the same, and the link that then
    // fails is what tells the caller.
    if (!compiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        log("a shader does not compile: %s", reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader); // It goes with the program.
}

/// 0 when the source is no good.
GLuint link(std::string_view fragmentSource)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, std::string(VERTEX_SOURCE));
    // The precision goes first because GLSL ES fragment shaders have no default for floats, and
    // the varyings in the source need one.
    attachShader(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_PRECISION).append(fragmentSource));
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, Program::POSITION, "a_position");
    glBindAttribLocation(program, Program::TEX_COORD, "a_texCoord");
    glBindAttribLocation(program, Program::COLOR, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    log("a shader program does not link");
    glDeleteProgram(program);
    return 0;
}

} // namespace

Program::Program() : Program(STANDARD_FRAGMENT_SOURCE) {}

Program::Program(std::string_view fragmentSource)
{
    rebuild(fragmentSource);
}

Program::~Program()
{
    glDeleteProgram(m_handle);
}

void Program::rebuild(std::string_view fragmentSource)
{
    // GL ignores the handle 0, so this also holds for the first build.
    glDeleteProgram(m_handle);
    m_handle = link(fragmentSource);
    if (m_handle == 0)
        m_handle = link(STANDARD_FRAGMENT_SOURCE);
    // A location belongs to one link of one program, so it is fetched again each time.
    m_projectionLocation = getUniformLocation("u_projection");
}

int Program::getUniformLocation(const std::string& name) const
{
    return glGetUniformLocation(m_handle, name.c_str());
}

void Program::setUniform(const Uniform& uniform) const
{
    constexpr std::array SETTERS{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    glUseProgram(m_handle);
    // One component picks the first setter and four the last; at() throws for any other count. GL
    // silently ignores the location -1, so a uniform that the program lacks does no harm.
    SETTERS.at(uniform.components - 1)(uniform.location, 1, uniform.values.data());
}

void Program::use(const std::array<float, 4>& projection) const
{
    setUniform({m_projectionLocation, 4, projection});
}

Program* ProgramCache::find(std::string_view key) const
{
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

} // namespace engine
