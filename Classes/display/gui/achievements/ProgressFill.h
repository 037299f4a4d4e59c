#pragma once

#include "engine/scene/Sprite.h"

/// A picture of which only the left part is drawn. Unlike a clipping node it costs no extra draw calls, which counts
/// in a list of many bars.
class ProgressFill final : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// From 0 to 1.
    void setProgress(float progress) { m_progress = progress; }

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    float m_progress = 0;
};
