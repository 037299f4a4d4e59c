#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The red disc on a button that says how many things wait behind it. It hides itself at 0.
class CountBadge final : public engine::Node {
public:
    CountBadge(engine::Vec2 position, float scale);

    void setCount(int count);

private:
    engine::Label* m_label = nullptr;
};
