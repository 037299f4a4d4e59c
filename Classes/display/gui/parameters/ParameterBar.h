#pragma once

#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
}

/// A red or green bar that shows its picture from the left up to its progress.
class ParameterBar final : public engine::Node {
public:
    [[nodiscard]] static ParameterBar* create(bool green) { return engine::make<ParameterBar>(green); }
    explicit ParameterBar(bool green);

    /// Held between 0 and 1.
    void setProgress(float progress);
    [[nodiscard]] float getProgress() const { return m_progress; }

private:
    engine::DrawNode* m_stencil;
    float m_width = 0.f;
    float m_progress = 0.f;
};
