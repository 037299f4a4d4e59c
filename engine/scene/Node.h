#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"

#include <memory>
#include <vector>

namespace engine {

class Renderer;

/// Where and in what colour a node is drawn, with all its ancestors applied.
struct DrawState {
    Transform transform;
    Color color; ///< Alpha is the displayed opacity.
};

/// Whether removing a node also stops the per-frame updates in its subtree for good.
enum class Cleanup { Yes, No };

/// One element of the scene graph. Its position places its anchor point in the parent, measured from the
/// parent's bottom-left corner. Children with z below 0 draw before it, the others after; equal z in order of adding.
/// Rotation is in degrees, clockwise. A plain node draws nothing and has size zero.
class Node : public RefCounted {
public:
    [[nodiscard]] static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // The tree.

    /// Returns the child, so that it can be made, added and kept in one line. Without a z it keeps its own.
    template <typename T>
    T* addChild(T* child)
    {
        attach(child);
        return child;
    }
    template <typename T>
    T* addChild(T* child, int z)
    {
        attach(child, z);
        return child;
    }
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    [[nodiscard]] Node* getParent() const { return m_parent; }
    /// In drawing order. Copy the list before adding or removing while walking it.
    [[nodiscard]] const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    void setZOrder(int z);
    [[nodiscard]] int getZOrder() const { return m_zOrder; }
    /// Whether the node is inside the running scene.
    [[nodiscard]] bool isRunning() const { return m_running; }

    // Placement.

    void setPosition(Vec2 position) { place(m_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { place(m_position.x, x); }
    void setPositionY(float y) { place(m_position.y, y); }
    [[nodiscard]] Vec2 getPosition() const { return m_position; }
    [[nodiscard]] float getPositionX() const { return m_position.x; }
    [[nodiscard]] float getPositionY() const { return m_position.y; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { place(m_scale, {x, y}); }
    void setScaleX(float scale) { place(m_scale.x, scale); }
    void setScaleY(float scale) { place(m_scale.y, scale); }
    [[nodiscard]] float getScale() const { return m_scale.x; }
    [[nodiscard]] float getScaleX() const { return m_scale.x; }
    [[nodiscard]] float getScaleY() const { return m_scale.y; }

    /// A rotation is both skews at the same angle.
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    /// Skew x turns the node's y axis and skew y its x axis.
    void setRotationSkew(float x, float y) { place(m_rotation, {x, y}); }
    [[nodiscard]] float getRotation() const { return m_rotation.x; }
    [[nodiscard]] Vec2 getRotationSkew() const { return m_rotation; }

    /// In fractions of the content size; also the pivot of scale and rotation.
    void setAnchorPoint(Vec2 anchor) { place(m_anchor, anchor); }
    [[nodiscard]] Vec2 getAnchorPoint() const { return m_anchor; }
    void setContentSize(Size size) { place(m_contentSize, size); }
    [[nodiscard]] Size getContentSize() const
    {
        refreshContent();
        return m_contentSize;
    }

    [[nodiscard]] const Transform& getTransformToParent() const;
    [[nodiscard]] Transform getTransformToWorld() const;
    /// Node space has its origin at the node's bottom-left corner.
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 point) const { return getTransformToWorld().inverse().apply(point); }
    /// Around the node's own content, in its parent's space.
    [[nodiscard]] Rect getBoundingBox() const;
    /// Around the node and its visible descendants, in its parent's space. Empty when none of them has a size.
    [[nodiscard]] Rect getCascadeBoundingBox() const;
    /// The same in world space.
    [[nodiscard]] Rect getWorldCascadeBoundingBox() const;

    // Looks.

    void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    /// Whether the node and all its ancestors are visible.
    [[nodiscard]] bool isVisibleInTree() const;

    /// Truncated and clamped to 0..255.
    void setOpacity(float opacity);
    [[nodiscard]] int getOpacity() const { return m_color.a; }
    [[nodiscard]] int getDisplayedOpacity() const;
    /// Takes red, green and blue; the opacity stays.
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }
    [[nodiscard]] Color getColor() const { return {m_color.r, m_color.g, m_color.b}; }
    /// Whether the children take on this node's displayed opacity.
    void setCascadeOpacity(bool on) { m_cascadeOpacity = on; }
    void setCascadeColor(bool on) { m_cascadeColor = on; }

    // Time and input.

    /// Has update() called every frame while the node is running. Lower priorities come first.
    void scheduleUpdateWithPriority(int priority);
    virtual void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void unscheduleUpdate();
    [[nodiscard]] bool isUpdateScheduled() const { return m_scheduled; }
    virtual void update(float /*dt*/) {}

    /// A node has one listener of each kind. It hears input while the node is running, visible or not.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { m_touchListener.reset(); }
    void setKeyListener(KeyListener listener);

    /// Ends when the node is destroyed.
    [[nodiscard]] const Lifetime& lifetime() const { return m_lifetime; }

    /// Queues the drawing of this subtree. The tree must not be changed meanwhile.
    virtual void visit(Renderer& renderer, const DrawState& parent);

protected:
    /// Queues the node's own drawing.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Called when the node joins and leaves the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// For nodes whose size is costly to find: has layOutContent() called before the size is next needed.
    void invalidateContent() { m_contentStale = true; }
    virtual void layOutContent() {}
    /// Makes the position place the bottom-left corner, leaving the anchor only as the pivot.
    void setPositionedByCorner(bool on) { place(m_positionedByCorner, on); }
    [[nodiscard]] DrawState drawStateUnder(const DrawState& parent) const;
    /// What the children start from, given this node's own state.
    [[nodiscard]] DrawState inheritedFrom(const DrawState& own) const;

private:
    friend class Engine;
    friend class Input;

    template <typename T>
    void place(T& field, const T& value)
    {
        field = value;
        m_transformStale = true;
    }
    void refreshContent() const;
    void attach(Node* child);
    void attach(Node* child, int z);
    void insertByZOrder(Ref<Node> child);
    Ref<Node> takeChild(const Node* child);
    void setRunning(bool running);
    void unscheduleSubtree();
    [[nodiscard]] Rect cascadeBoxUnder(const Transform& parent) const;

    mutable Transform m_transform;
    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Vec2 m_anchor;
    Size m_contentSize;
    Color m_color;
    mutable bool m_transformStale = false;
    mutable bool m_contentStale = false;
    bool m_visible = true;
    bool m_positionedByCorner = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_running = false;
    bool m_scheduled = false;
    int m_zOrder = 0;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::shared_ptr<const TouchListener> m_touchListener;
    std::shared_ptr<const KeyListener> m_keyListener;
    Lifetime m_lifetime;
};

} // namespace engine
