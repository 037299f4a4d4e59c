/*
 * Queues batches of quads and custom commands while surfaces are open, then plays them in order
 * when the outermost one ends. Binding, clearing and stencil changes are queued as commands too,
 * so they keep their place among the quads. Batches hold index ranges into one shared quad array,
 * which is regrouped and uploaded once before the queue runs. A stack of open surfaces decides
 * what is dropped and which surface and clip depth are restored after a nested one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Device.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

// Needs at least one quad. Batches meet that, because addQuad() counts a quad into a batch as soon
// as it is made.
Rect boundsOf(std::span<const Quad> quads)
{
    Vec2 low = quads.front().front().position;
    Vec2 high = low;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Stretches of quads that will be drawn with one call.
struct Group {
    struct Member {
        std::span<const Quad> quads;
        Rect bounds;
    };

    // Each member keeps its own box, so a batch that lies in the gap between two members does not
    // count as overlapping.
    [[nodiscard]] bool overlaps(const Rect& rect) const
    {
        return std::ranges::any_of(members,
                                   [&](const Member& member) { return !member.bounds.intersected(rect).isEmpty(); });
    }

    /// Whether a later batch must be drawn after this group: where it covers the group's quads, or where one of the two
    /// leaves out a uniform of their program that the other sets. A uniform that a material leaves out keeps the value
    /// that was set last, so the two would see each other's values if they changed places.
    [[nodiscard]] bool holdsBack(const Material& later, const Rect& bounds) const
    {
        // Locations are compared in order, so the same uniforms listed in another order count as
        // different. That only costs a merge.
        const bool setsOtherUniforms =
            material->program == later.program &&
            !std::ranges::equal(material->uniforms, later.uniforms, {}, &Uniform::location, &Uniform::location);
        return setsOtherUniforms || overlaps(bounds);
    }

    // Points into a batch of m_queue, which must stay unchanged until the groups are queued.
    const Material* material;
    std::vector<Member> members;
};

/// The latest group of that material that can be reached without passing under anything, or a new one.
Group& groupFor(std::vector<Group>& groups, const Material& material, const Rect& bounds)
{
    // Searches from the latest group back. For text, picture, text side by side, the second text
    // passes the picture and joins the first. If it overlaps the picture, the search stops there
    // and a new group is made.
    const auto nearest = std::find_if(groups.rbegin(), groups.rend(), [&](const Group& group) {
        return *group.material == material || group.holdsBack(material, bounds);
    });
    if (nearest != groups.rend() && *nearest->material == material)
        return *nearest;
    return groups.emplace_back(Group{&material});
}

} // namespace

Renderer::Renderer() : m_device(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::addQuad(const Material& material, const Patch& patch, const Transform& transform, Color color)
{
    if (!m_seen || color.a == 0 || patch.rect.isEmpty())
        return;

    const Vec2 corner = transform.apply(patch.rect.origin());
    const Vec2 across = Vec2{transform.a, transform.b} * patch.rect.width;
    const Vec2 up = Vec2{transform.c, transform.d} * patch.rect.height;

    // Twice the centre's distance from the surface's centre, against the two extents together.
    const Vec2 apart = corner * 2 + across + up - Vec2{m_bounds.width, m_bounds.height};
    // On a surface 100 wide, a quad 20 wide at x = 90 gives 100 < 120 and stays; at x = 100 it
    // gives 120 < 120 and is dropped. A rotated quad is tested by its bounding box.
    const bool overlaps = std::abs(apart.x) < m_bounds.width + std::abs(across.x) + std::abs(up.x) &&
                          std::abs(apart.y) < m_bounds.height + std::abs(across.y) + std::abs(up.y);
    if (!overlaps)
        return;

    // Must come before the push below, since a new batch takes the present size of m_quads as its
    // first index.
    ++batchFor(material).quadCount;
    if (color.a != 255)
        color = color.premultiplied();
    const Vec2 low = patch.uvBottomLeft;
    const Vec2 high = patch.uvTopRight;
    m_quads.push_back({{{corner, low, color},
                        {corner + across, {high.x, low.y}, color},
                        {corner + up, {low.x, high.y}, color},
                        {corner + across + up, high, color}}});
}

Renderer::Batch& Renderer::batchFor(const Material& material)
{
    // A custom command at the back yields null here, so quads never merge across it.
    Batch* last = m_queue.empty() ? nullptr : std::get_if<Batch>(&m_queue.back());
    if (last && last->material == material && last->quadCount < Device::MAX_QUADS_PER_DRAW)
        return *last;
    return std::get<Batch>(m_queue.emplace_back(Batch{material, m_quads.size(), 0}));
}

void Renderer::addCustomCommand(std::function<void()> command)
{
    m_queue.emplace_back(std::move(command));
    if (m_surfaces.empty())
        runQueue();
}

void Renderer::beginSurface(const Surface& surface)
{
    m_surfaces.push_back({surface, true});
    resumeTopSurface();
}

void Renderer::beginSurface(const Surface& surface, Color background)
{
    beginSurface(surface);
    addCustomCommand([background] { Device::clear(background); });
}

void Renderer::beginUnseenSurface()
{
    // The empty surface is never bound; it only keeps the stack balanced for endSurface().
    m_surfaces.push_back({{}, false});
    resumeTopSurface();
}

void Renderer::endSurface()
{
    m_surfaces.pop_back();
    resumeTopSurface();
    if (m_surfaces.empty())
        runQueue();
}

void Renderer::resumeTopSurface()
{
    m_seen = !m_surfaces.empty() && m_surfaces.back().seen;
    if (!m_seen)
        return;
    const OpenSurface& top = m_surfaces.back();
    m_bounds = top.surface.size;
    // The command holds its own copy of the surface, and with it a reference to the target, which
    // thus lives until the queue has run.
    addCustomCommand([this, surface = top.surface] { m_device->bind(surface); });
    setStencil(StencilMode::Clip, top.clipDepth);
}

void Renderer::clip(const std::function<void()>& drawShape, const std::function<void()>& drawContent)
{
    if (!m_seen) {
        // The content still runs for the commands and nested surfaces in it, while the shape is
        // not needed.
        drawContent();
        return;
    }
    if (!std::exchange(m_surfaces.back().stencilCleared, true))
        addCustomCommand([target = m_surfaces.back().surface.target] { Device::clearStencil(target.get()); });

    // The depth is raised before the content is queued, so that a surface nested in it restores
    // the right clip on ending. An outermost clip marks at 0 and draws at 1; one inside it marks
    // at 1 and draws at 2. The stack entry is looked up anew each time, because nested surfaces
    // may move it in memory.
    const int outer = m_surfaces.back().clipDepth++;
    setStencil(StencilMode::Mark, outer);
    drawShape();
    setStencil(StencilMode::Clip, outer + 1);
    drawContent();
    // The shape is queued a second time, and must give the same quads for the mark to vanish
    // completely.
    setStencil(StencilMode::Erase, outer + 1);
    drawShape();
    setStencil(StencilMode::Clip, outer);
    m_surfaces.back().clipDepth = outer;
}

void Renderer::setStencil(StencilMode mode, int depth)
{
    addCustomCommand([=] { Device::setStencil(mode, depth); });
}

float Renderer::getPixelsPerUnit() const
{
    return m_seen ? static_cast<float>(m_surfaces.back().surface.viewport.width) / m_bounds.width : 1;
}

/// Screens alternate between text and pictures all the time, mostly side by side.
void Renderer::regroupBatches()
{
    const auto batches =
        std::ranges::count_if(m_queue, [](const auto& step) { return std::holds_alternative<Batch>(step); });
    // With fewer than three batches none can skip over another. The limit on all quads together
    // ensures that no merged batch outgrows one draw call.
    if (batches < 3 || m_quads.size() > Device::MAX_QUADS_PER_DRAW)
        return;

    decltype(m_queue) queue;
    std::vector<Quad> quads;
    // Taking over the old capacity spares the vector from growing again each frame, as it replaces
    // m_quads below.
    quads.reserve(m_quads.capacity());
    std::vector<Group> groups;
    const auto queueGroups = [&] {
        for (const Group& group : groups) {
            const std::size_t first = quads.size();
            for (const Group::Member& member : group.members)
                quads.insert(quads.end(), member.quads.begin(), member.quads.end());
            queue.emplace_back(Batch{*group.material, first, quads.size() - first});
        }
        groups.clear();
    };

    for (auto& command : m_queue) {
        if (const Batch* batch = std::get_if<Batch>(&command)) {
            const auto stretch = std::span<const Quad>(m_quads).subspan(batch->firstQuad, batch->quadCount);
            const Rect bounds = boundsOf(stretch);
            groupFor(groups, batch->material, bounds).members.push_back({stretch, bounds});
        } else {
            queueGroups(); // Nothing moves past a command.
            queue.push_back(std::move(command));
        }
    }
    queueGroups();
    // Replaced only now, because the groups pointed into the old queue and the old quads.
    m_queue = std::move(queue);
    m_quads = std::move(quads);
}

void Renderer::runQueue()
{
    // Done before the clock starts, so regrouping is not counted as driver time.
    regroupBatches();
    const auto start = std::chrono::steady_clock::now();
    if (!m_quads.empty())
        m_device->upload(m_quads);

    for (const auto& command : m_queue) {
        if (const Batch* batch = std::get_if<Batch>(&command)) {
            m_device->drawQuads(batch->material, batch->firstQuad, batch->quadCount);
            ++m_stats.drawCalls;
        } else {
            // Commands run while this loop walks m_queue, so they must not add to it.
            std::get<std::function<void()>>(command)();
        }
    }

    m_stats.quads += static_cast<int>(m_quads.size());
    m_queue.clear();
    m_quads.clear();
    m_stats.driverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace engine
