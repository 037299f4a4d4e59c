#pragma once

#include "engine/render/Material.h"

#include <string>

namespace engine {

/// A picture inside a texture. Its transparent border may have been trimmed off when the atlas was packed.
class SpriteFrame : public RefCounted {
public:
    /// `size` is the whole picture in design units and `stored` the part of it that `pixels` holds.
    /// Those are counted from the texture's top-left corner and may end in a fraction of a pixel.
    SpriteFrame(std::string name, Texture* texture, Rect pixels, Size size, Rect stored);
    /// A whole texture.
    SpriteFrame(Texture* texture, Size size);

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    [[nodiscard]] Size getSize() const { return m_size; }
    [[nodiscard]] const Patch& getPatch() const { return m_patch; }

    /// The part `source` of the picture stretched over `destination`; empty where nothing is stored.
    [[nodiscard]] Patch stretch(const Rect& source, const Rect& destination) const;

private:
    std::string m_name;
    Ref<Texture> m_texture;
    Size m_size;
    Patch m_patch;
};

} // namespace engine
