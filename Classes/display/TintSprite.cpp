/*
 * Draws a sprite whose colours are scaled and shifted by a shader. The setters all reduce to one
 * pair of additions and factors, and draw() switches to the tint program only while that pair
 * would change the colours. The program and its uniform locations are shared by all these sprites,
 * so initShader() must run before a tinted one is drawn.
 */
#include "display/TintSprite.h"

#include "display/CachedShader.h"
#include "engine/core/Engine.h"
#include "engine/render/Program.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr CachedShader TINT_SHADER{TintSprite::TINT_SHADER_NAME, "tint.fsh"};
constexpr float FULL_CHANNEL = 255.f;
constexpr float SMALLEST_CHANGE = 0.00001f;

} // namespace

void TintSprite::initShader()
{
    if (!TINT_SHADER.find())
        locateUniforms(TINT_SHADER.create(reloadShader));
}

void TintSprite::reloadShader()
{
    // A rebuilt program may place its uniforms elsewhere, so the locations are read again.
    locateUniforms(TINT_SHADER.reload());
}

void TintSprite::locateUniforms(const Program& program)
{
    addLocation = program.getUniformLocation("add");
    multyLocation = program.getUniformLocation("multy");
}

TintSprite* TintSprite::create(std::string_view frameName)
{
    // An unknown frame name yields null, which createWithBrightness() passes on.
    return spriteFrames().get(frameName) ? make<TintSprite>(frameName) : nullptr;
}

TintSprite* TintSprite::createWithBrightness(std::string_view frameName, float brightness)
{
    TintSprite* sprite = create(frameName);
    if (sprite)
        sprite->setBrightness(brightness);
    return sprite;
}

void TintSprite::setColorTransformARGB(float addA, float addR, float addG, float addB, float mulA, float mulR,
                                       float mulG, float mulB)
{
    // Additions arrive on a 0 to 255 scale and are stored as fractions, with alpha moved to the
    // end.
    m_add = {addR / FULL_CHANNEL, addG / FULL_CHANNEL, addB / FULL_CHANNEL, addA / FULL_CHANNEL};
    m_multiply = {mulR, mulG, mulB, mulA};
}

void TintSprite::setColorTransformRGB(float addR, float addG, float addB, float mulR, float mulG, float mulB)
{
    setColorTransformARGB(0.f, addR, addG, addB, 1.f, mulR, mulG, mulB);
}

void TintSprite::setTint(float p, float r, float g, float b)
{
    // With p = 0.25 and r = 200, red gets an addition of 50 and a factor of 0.75.
    const float kept = 1.f - p;
    setColorTransformRGB(r * p, g * p, b * p, kept, kept, kept);
}

void TintSprite::setBrightness(float brightness)
{
    // The sign picks white or black and the size sets the strength, capped at 1: -0.3 adds nothing
    // and gives factors of 0.7.
    const float toward = brightness > 0.f ? FULL_CHANNEL : 0.f;
    setTint(std::min(std::abs(brightness), 1.f), toward, toward, toward);
}

bool TintSprite::needShader() const
{
    // Alpha takes no part in this test, and the tolerance keeps rounding residue from switching
    // the program on.
    return std::max({m_add[0], m_add[1], m_add[2]}) > SMALLEST_CHANGE ||
           std::min({m_multiply[0], m_multiply[1], m_multiply[2]}) < 1.f - SMALLEST_CHANGE;
}

void TintSprite::draw(Renderer& renderer, const DrawState& state)
{
    if (needShader() != m_usesTintProgram) {
        m_usesTintProgram = !m_usesTintProgram;
        setProgram(m_usesTintProgram ? TINT_SHADER.find() : nullptr);
    }
    if (m_usesTintProgram) {
        // The opacity travels in the vertices, so that sprites which differ only in it are drawn together.
        setUniform({addLocation, 4, m_add});
        setUniform({multyLocation, 4, {m_multiply[0], m_multiply[1], m_multiply[2], 1.f}});
    }
    Sprite::draw(renderer, state);
}
