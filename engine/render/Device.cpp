/*
 * Issues the GL calls that draw batches of quads. upload() replaces the vertex data, after which
 * drawQuads() draws a stretch of those quads through one index buffer filled at construction.
 * bind() chooses the framebuffer and stores the projection that later draws pass to their program,
 * so it comes before them. Blending, the attribute arrays and the stencil test are GL state that
 * stays set between calls.
 */
#include "engine/render/Device.h"

#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};
constexpr GLuint ALL_STENCIL_BITS = 0xff;

GLenum toGL(BlendFactor factor)
{
    // In the order of BlendFactor's enumerators, whose values index it.
    constexpr std::array<GLenum, 4> FACTORS{GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_COLOR};
    return FACTORS[static_cast<std::size_t>(factor)];
}

std::vector<GLushort> indicesOfAllQuads()
{
    std::vector<GLushort> indices;
    indices.reserve(Device::MAX_QUADS_PER_DRAW * QUAD_INDICES.size());
    for (std::size_t quad = 0; quad < Device::MAX_QUADS_PER_DRAW; ++quad) {
        // The last quad's last index is 4 * 16383 + 3 = 65535, the largest that a GLushort holds.
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

// Moves the start of the vertex data instead of the indices, which therefore begin at 0 in every
// draw: quad 100 starts at vertex 400. It applies to the array buffer bound at the time, which
// upload() leaves bound.
void pointAttributesAt(std::size_t firstVertex)
{
    const auto at = [&](std::size_t member) {
        return reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(Program::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(Program::TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(Program::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

} // namespace

Device::Device() : m_white(Ref<Texture>::make(Image({1, 1}, Color::WHITE))), m_standardProgram(Ref<Program>::make())
{
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);

    const std::vector<GLushort> indices = indicesOfAllQuads();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);

    for (const GLuint attribute : {Program::POSITION, Program::TEX_COORD, Program::COLOR})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

Device::~Device()
{
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Device::upload(std::span<const Quad> quads) const
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
}

void Device::drawQuads(const Material& material, std::size_t firstQuad, std::size_t quadCount) const
{
    const Program& program = material.program ? *material.program : *m_standardProgram;
    program.use(m_projection);
    for (const Uniform& uniform : material.uniforms)
        program.setUniform(uniform);

    glBindTexture(GL_TEXTURE_2D, (material.texture ? material.texture : m_white)->getHandle());
    // The factors for alpha are fixed, so that the target's alpha adds up coverage whatever the
    // material does to colour.
    glBlendFuncSeparate(toGL(material.blend.source), toGL(material.blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    pointAttributesAt(4 * firstQuad);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * QUAD_INDICES.size()), GL_UNSIGNED_SHORT, nullptr);
}

void Device::bind(const Surface& surface)
{
    // A texture is drawn upside down, which puts its top in row 0 like a loaded picture's.
    const float up = surface.target ? -1 : 1;
    // Scale, then offset: at a width of 800, x = 0 goes to -1 and x = 800 to 1. On a texture y = 0
    // goes to 1 instead of -1.
    m_projection = {2 / surface.size.width, up * 2 / surface.size.height, -1, -up};

    if (surface.target)
        surface.target->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
}

void Device::clear(Color color)
{
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    color = color.premultiplied();
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::clearStencil(RenderTarget* target)
{
    if (target)
        target->requireStencil();
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Device::setStencil(StencilMode mode, int depth)
{
    // Marking at depth 0 raises pixels from 0 to 1, and clipping at depth 1 then draws only there.
    // A nested mark at depth 1 touches only pixels that hold 1, so clips intersect. Outside Clip
    // the colour mask is off, and it stays off until Clip is set again.
    const bool clipping = mode == StencilMode::Clip;
    glColorMask(clipping, clipping, clipping, clipping);
    if (clipping && depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, ALL_STENCIL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, clipping ? GL_KEEP : mode == StencilMode::Mark ? GL_INCR : GL_DECR);
}

} // namespace engine
