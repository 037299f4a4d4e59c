#pragma once

#include <string>

class AnimatedNode;
struct LayerData;

/// Decides, while an AnimatedNode builds its parts, which skin each layer shows. This one picks the first skin.
class FrameSelector {
public:
    static constexpr int LAYER_OFF = -1;

    virtual ~FrameSelector() = default;

    /// The layer's skin, or LAYER_OFF.
    [[nodiscard]] virtual int getFrame(const AnimatedNode* /*node*/, const LayerData& /*layer*/) const { return 0; }

    /// False leaves the layer out.
    [[nodiscard]] virtual bool testLayer(const std::string& /*name*/) const { return true; }
};

/// Picks one skin for every layer.
class SameSkinFrameSelector : public FrameSelector {
public:
    explicit SameSkinFrameSelector(int skin) : m_skin(skin) {}

    [[nodiscard]] int getFrame(const AnimatedNode* /*node*/, const LayerData& /*layer*/) const override
    {
        return m_skin;
    }

private:
    int m_skin;
};
