#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class SpriteFrame;

/// A picture: a frame of an atlas or a whole texture. It is anchored at its centre and as large as its picture.
/// A picture that is missing is reported and leaves the sprite as it was.
class Sprite : public Node {
public:
    [[nodiscard]] static Sprite* create() { return make<Sprite>(); }
    [[nodiscard]] static Sprite* create(std::string_view frameName) { return make<Sprite>(frameName); }
    /// Shows a PNG or JPEG file through the texture cache.
    [[nodiscard]] static Sprite* createFromFile(std::string_view file);
    Sprite();
    explicit Sprite(std::string_view frameName);

    void setSpriteFrame(std::string_view frameName);
    /// Null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    [[nodiscard]] SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    /// Empty when the sprite shows no named frame.
    [[nodiscard]] std::string_view getFrameName() const;

    /// Shows the whole texture, at the content scale factor. Null empties the sprite.
    void setTexture(Texture* texture);
    [[nodiscard]] Texture* getTexture() const { return m_material.texture.get(); }

    /// Mirrors the picture inside the sprite's box; children are not affected.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    void setBlendFunc(BlendFunc blend) { m_material.blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_material.blend; }
    /// Null selects the standard program. Changing the program drops the uniforms.
    void setProgram(Program* program);
    [[nodiscard]] Program* getProgram() const { return m_material.program.get(); }
    /// Gives this sprite its own value of a uniform. Sprites with equal values still share a draw call.
    void setUniform(const Uniform& uniform);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    [[nodiscard]] const Material& getMaterial() const { return m_material; }

private:
    void updatePatch();

    Material m_material;
    Patch m_patch;
    Ref<SpriteFrame> m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
