#pragma once

#include "display/TintData.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string_view>

/// A sprite that can be tinted, brightened or darkened: each channel is multiplied and then lifted. Only while that
/// changes anything does it leave the standard program, and sprites with the same transform still share a draw call.
class TintSprite : public engine::Sprite {
public:
    /// Red, green, blue and alpha, from 0 to 1.
    using Channels = std::array<float, 4>;

    static constexpr std::string_view TINT_SHADER_NAME = "tint_shader_name";

    /// Builds the tint program, unless the engine has it already.
    static void initShader();
    static void reloadShader();

    /// None when the frame is missing; widgets::tintSprite() gives an empty sprite in that case.
    [[nodiscard]] static TintSprite* create(std::string_view frameName);
    [[nodiscard]] static TintSprite* createWithBrightness(std::string_view frameName, float brightness);
    using Sprite::Sprite;

    /// What is added runs from 0 to 255.
    void setColorTransformARGB(float addA, float addR, float addG, float addB, float mulA, float mulR, float mulG,
                               float mulB);
    void setColorTransformRGB(float addR, float addG, float addB, float mulR, float mulG, float mulB);

    /// Moves the picture `p` of the way toward a colour.
    void setTint(float p, float r, float g, float b);
    void setTint(const TintData& tint) { setTint(tint.p, tint.r, tint.g, tint.b); }
    /// From -1, black, to 1, white.
    void setBrightness(float brightness);
    void resetColor() { setBrightness(0.f); }

    [[nodiscard]] bool needShader() const;
    [[nodiscard]] const Channels& getAdd() const { return m_add; }
    [[nodiscard]] const Channels& getMultiply() const { return m_multiply; }

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    static void locateUniforms(const engine::Program& program);

    static inline int addLocation = -1;
    static inline int multyLocation = -1;

    Channels m_add{0.f, 0.f, 0.f, 0.f};
    Channels m_multiply{1.f, 1.f, 1.f, 1.f};
    bool m_usesTintProgram = false;
};
