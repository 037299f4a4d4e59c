#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

/// One finger, in world space. It is the same object from its beginning to its end, and gone afterwards.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// The delivery of one touch or key.
class Event {
public:
    /// Hides this delivery from the listeners that have not had it yet.
    void stopPropagation() { m_stopped = true; }
    [[nodiscard]] bool isStopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

enum class Key { Other = 0, Back = 6, Backspace, Enter };

/// Touches reach listeners from the topmost drawn node down. One that claims a touch, by returning true
/// from onBegan, gets its moves and its end. A cancelled touch ends like a lifted one.
struct TouchListener {
    std::function<bool(const Touch&, Event&)> onBegan;
    std::function<void(const Touch&, Event&)> onMoved;
    std::function<void(const Touch&, Event&)> onEnded;
    bool swallows = false; ///< Hides the touches it claims from the listeners below.
};

/// Called when a key is released.
using KeyListener = std::function<void(Key, Event&)>;

} // namespace engine
