/*
 * Keeps the tree of nodes, their placement and the drawing walk. A parent holds counted references
 * to its children, while the pointer back is plain and must be cleared when the link ends.
 * Placement setters only mark the transform stale; it is computed when next asked for, after any
 * pending layout. setRunning() carries entering and leaving down the tree, and visit() carries
 * transform and colour down it.
 */
#include "engine/scene/Node.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {

/// The direction of the x axis after a clockwise turn.
Vec2 turnedXAxis(float degrees)
{
    if (degrees == 0)
        return {1, 0};
    // Negated because the angle is clockwise while y points up: 90 degrees gives (0, -1).
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    m_lifetime.cancelAll();
    unscheduleUpdate();
    // A child that is also referenced elsewhere outlives this node and must not keep a dangling
    // parent.
    for (const Ref<Node>& child : m_children)
        child->m_parent = nullptr;
}

void Node::attach(Node* child)
{
    attach(child, child ? child->m_zOrder : 0);
}

// A null child, or one that still has a parent, is refused and the tree stays as it was.
void Node::attach(Node* child, int z)
{
    if (!check(child != nullptr, "A child must exist") || !check(!child->m_parent, "A node has one parent"))
        return;
    child->m_parent = this;
    child->m_zOrder = z;
    insertByZOrder(child);
    // Comes last so that onEnter() already finds the node in its place in the tree.
    child->setRunning(m_running);
}

void Node::insertByZOrder(Ref<Node> child)
{
    // The list stays sorted by z, and a new node goes after its equals: 0 added to 0, 0, 1 lands
    // third. So the z must be set before inserting.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(place, std::move(child));
}

// The child must be in the list, as the search result is used unchecked; callers ensure it through
// m_parent. The returned reference keeps the node alive while it is out of the list.
Ref<Node> Node::takeChild(const Node* child)
{
    const auto found = std::ranges::find(m_children, child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*found);
    m_children.erase(found);
    return taken;
}

void Node::removeChild(Node* child, Cleanup cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // Held to the end of the function, because the list may have had the last reference. The
    // parent is cleared before onExit() runs.
    const Ref<Node> leaving = takeChild(child);
    child->m_parent = nullptr;
    child->setRunning(false);
    if (cleanup == Cleanup::Yes)
        child->unscheduleSubtree();
}

void Node::removeAllChildren(Cleanup cleanup)
{
    // Walks a copy, since removeChild() changes the list.
    for (const Ref<Node>& child : std::vector(m_children))
        removeChild(child.get(), cleanup);
}

void Node::removeFromParent(Cleanup cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::setZOrder(int z)
{
    // A new z moves the node behind its equals; setting the same z again leaves the order alone.
    if (std::exchange(m_zOrder, z) != z && m_parent)
        m_parent->insertByZOrder(m_parent->takeChild(this));
}

void Node::setRunning(bool running)
{
    if (std::exchange(m_running, running) == running)
        return;
    running ? onEnter() : onExit();
    // The hooks may change the tree.
    for (const Ref<Node>& child : std::vector(m_children)) {
        // Skips children that a hook has removed, and passes on m_running instead of the argument
        // in case a hook changed it.
        if (child->m_parent == this)
            child->setRunning(m_running);
    }
}

void Node::refreshContent() const
{
    // Laying out changes nothing that a caller could have seen before, so it counts as const.
    if (m_contentStale) {
        // Cleared first, or a layout that asks for the content size would call itself again.
        m_contentStale = false;
        const_cast<Node*>(this)->layOutContent();
    }
}

const Transform& Node::getTransformToParent() const
{
    refreshContent();
    if (!m_transformStale)
        return m_transform;
    m_transformStale = false;

    const Vec2 across = turnedXAxis(m_rotation.y);
    const Vec2 up = m_rotation.x == m_rotation.y ? across : turnedXAxis(m_rotation.x);
    // The first pair is where the x axis goes, the second the y axis, which is `up` turned a
    // quarter to the left: (1, 0) becomes (0, 1).
    m_transform = {across.x * m_scale.x, across.y * m_scale.x, -up.y * m_scale.y, up.x * m_scale.y};

    const Vec2 pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Finds where the node's origin lands. Position (100, 50), size 40 by 20, centred anchor and
    // scale 2 give pivot (20, 10) and corner (60, 30); positioned by corner it is (80, 40), so
    // scaling still spreads from the centre.
    const Vec2 corner = (m_positionedByCorner ? m_position + pivot : m_position) - m_transform.apply(pivot);
    m_transform.tx = corner.x;
    m_transform.ty = corner.y;
    return m_transform;
}

Transform Node::getTransformToWorld() const
{
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const
{
    const Size size = getContentSize();
    return getTransformToParent().apply(Rect{0, 0, size.width, size.height});
}

Rect Node::getCascadeBoundingBox() const
{
    return cascadeBoxUnder({});
}

Rect Node::getWorldCascadeBoundingBox() const
{
    return cascadeBoxUnder(m_parent ? m_parent->getTransformToWorld() : Transform{});
}

Rect Node::cascadeBoxUnder(const Transform& parent) const
{
    const Transform transform = parent * getTransformToParent();
    // m_contentSize can be read directly because getTransformToParent() has just refreshed it.
    Rect box = transform.apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
    for (const Ref<Node>& child : m_children) {
        if (child->m_visible)
            box = box.united(child->cascadeBoxUnder(transform));
    }
    return box;
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setOpacity(float opacity)
{
    // 99.9 becomes 99 and 300 becomes 255. The range is limited before the cast, which would
    // otherwise be undefined; NaN fails the comparison and gives 0.
    m_color.a = opacity > 0 ? static_cast<std::uint8_t>(std::min(opacity, 255.f)) : 0;
}

int Node::getDisplayedOpacity() const
{
    if (!m_parent || !m_parent->m_cascadeOpacity)
        return m_color.a;
    return (m_color * Color{.a = static_cast<std::uint8_t>(m_parent->getDisplayedOpacity())}).a;
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // While an update is scheduled, another call does nothing, not even change the priority.
    if (!std::exchange(m_scheduled, true))
        scheduler().schedule(*this, priority);
}

void Node::unscheduleUpdate()
{
    if (std::exchange(m_scheduled, false))
        scheduler().unschedule(*this);
}

void Node::unscheduleSubtree()
{
    unscheduleUpdate();
    for (const Ref<Node>& child : m_children)
        child->unscheduleSubtree();
}

void Node::setTouchListener(TouchListener listener)
{
    m_touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::setKeyListener(KeyListener listener)
{
    m_keyListener = std::make_shared<const KeyListener>(std::move(listener));
}

DrawState Node::drawStateUnder(const DrawState& parent) const
{
    return {parent.transform * getTransformToParent(), parent.color == Color::WHITE ? m_color : parent.color * m_color};
}

DrawState Node::inheritedFrom(const DrawState& own) const
{
    // Colour and opacity cascade separately; whichever is not passed on is replaced by white's,
    // which is neutral.
    Color color = m_cascadeColor ? own.color : Color::WHITE;
    color.a = m_cascadeOpacity ? own.color.a : Color::WHITE.a;
    return {own.transform, color};
}

void Node::visit(Renderer& renderer, const DrawState& parent)
{
    if (!m_visible)
        return;
    const DrawState own = drawStateUnder(parent);
    if (m_children.empty()) {
        draw(renderer, own);
        return;
    }

    const DrawState inherited = inheritedFrom(own);
    auto child = m_children.begin();
    // Sorting by z puts the negative ones in front, so one iterator serves both halves of the
    // walk.
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, inherited);
    draw(renderer, own);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, inherited);
}

} // namespace engine
