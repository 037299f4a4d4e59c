#pragma once

#include "engine/render/Renderer.h"

#include <span>

namespace engine {

/// The renderer's hands: the GL calls behind each kind of command in its queue.
class Device {
public:
    /// As many as 16-bit indices can address.
    static constexpr std::size_t MAX_QUADS_PER_DRAW = 16384;

    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void upload(std::span<const Quad> quads) const;
    void drawQuads(const Material& material, std::size_t firstQuad, std::size_t quadCount) const;

    void bind(const Surface& surface);
    static void clear(Color color);
    static void clearStencil(RenderTarget* target);
    /// `depth` counts the clips already in force; clipping at depth 0 shows everything.
    static void setStencil(StencilMode mode, int depth);

private:
    Ref<Texture> m_white;
    Ref<Program> m_standardProgram;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    std::array<float, 4> m_projection{};
};

} // namespace engine
