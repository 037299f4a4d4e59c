#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

class Device;
class RenderTarget;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color; ///< Premultiplied.
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// Something to draw on: the window or a texture.
struct Surface {
    Ref<RenderTarget> target; ///< Null is the window.
    PixelRect viewport;
    Size size; ///< In design units.
};

/// The steps of clipping to a shape: mark the shape, draw inside it, and erase the mark again.
enum class StencilMode { Mark, Clip, Erase };

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    double driverSeconds = 0; ///< Spent inside GL, running the queue.
};

/// Collects quads during the scene walk and draws them afterwards. Quads are transformed here, on the CPU, and
/// merged into one draw call for as long as their material stays the same; those outside the surface are dropped.
/// A batch also joins an earlier one of its material when nothing that is drawn between them overlaps it, nor leaves
/// other values in the uniforms of its program.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The colour has straight alpha.
    void addQuad(const Material& material, const Patch& patch, const Transform& transform, Color color);
    /// Runs in its place among the quads, when the queue does. It must not draw nodes.
    void addCustomCommand(std::function<void()> command);

    /// Sends what follows to the surface, over what it shows already. Surfaces nest; ending the outermost runs the
    /// queue.
    void beginSurface(const Surface& surface);
    /// The same, after clearing the surface.
    void beginSurface(const Surface& surface, Color background);
    /// A surface whose quads are all dropped, while custom commands and nested surfaces still run.
    void beginUnseenSurface();
    void endSurface();

    /// Shows what `drawContent` queues only where the quads of `drawShape` lie.
    void clip(const std::function<void()>& drawShape, const std::function<void()>& drawContent);

    /// False while whatever is queued would be dropped.
    [[nodiscard]] bool isSeen() const { return m_seen; }
    /// Of the surface being drawn.
    [[nodiscard]] float getPixelsPerUnit() const;

    void resetStats() { m_stats = {}; }
    [[nodiscard]] const FrameStats& getStats() const { return m_stats; }

private:
    struct Batch {
        Material material;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    struct OpenSurface {
        Surface surface;
        bool seen;
        bool stencilCleared = false;
        int clipDepth = 0;
    };

    Batch& batchFor(const Material& material);
    void setStencil(StencilMode mode, int depth);
    void resumeTopSurface();
    void regroupBatches();
    void runQueue();

    std::unique_ptr<Device> m_device;
    std::vector<Quad> m_quads;
    std::vector<std::variant<Batch, std::function<void()>>> m_queue;
    std::vector<OpenSurface> m_surfaces;
    Size m_bounds;
    bool m_seen = false;
    FrameStats m_stats;
};

} // namespace engine
