#pragma once

#include "engine/core/Lifetime.h"
#include "utils/IUpdatable.h"

#include <vector>

namespace engine {
class MenuItem;
class Node;
} // namespace engine

/// Slides a group of buttons in from the side one after another, and out again. A button can be pressed only once it
/// has nearly arrived. The nodes must outlive it.
class NodeSpawner final : public IUpdatable {
public:
    /// `offset` is how far from home the nodes wait. A node without an entry in `items` is its own menu item, if any.
    NodeSpawner(const std::vector<engine::Node*>& nodes, float stepMs, float offset,
                const std::vector<engine::MenuItem*>& items = {});

    void show(float delayMs);
    void hide(float delayMs);
    /// Leaves the nodes where they are and lets none be pressed until the next show().
    void hold();
    void update(float dt) override;

    /// How many nodes have come home since the last show().
    [[nodiscard]] int getArrivals() const { return m_arrivals; }

private:
    struct Entry {
        engine::Node* node = nullptr;
        engine::MenuItem* item = nullptr;
        float homeX = 0.f;
        float x = 0.f;
        float presence = 0.f; ///< 0 when out, 1 when home.
    };

    std::vector<Entry> m_entries;
    float m_stepMs;
    float m_offset;
    bool m_hidden = false;
    bool m_held = false;
    int m_arrivals = 0;
    engine::Lifetime m_lifetime;
};
