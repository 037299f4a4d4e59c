#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A screen-sized node that is positioned by its corner and scales and turns about its centre.
class Layer : public Node {
public:
    [[nodiscard]] static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what the engine runs.
class Scene : public Layer {
public:
    [[nodiscard]] static Scene* create() { return make<Scene>(); }
};

/// A layer filled with its node colour and opacity.
class ColorLayer : public Layer {
public:
    [[nodiscard]] static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    explicit ColorLayer(Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
