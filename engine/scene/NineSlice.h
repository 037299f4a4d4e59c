#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that fills its content size without distorting its corners. The picture is cut into thirds
/// both ways; the middle ones stretch. In a box too small for them the corners shrink to fit.
class NineSlice : public Sprite {
public:
    [[nodiscard]] static NineSlice* create(std::string_view frameName, Size size)
    {
        return make<NineSlice>(frameName, size);
    }
    NineSlice(std::string_view frameName, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
