/*
 * Checks the arithmetic of the tint shader and the colour correction shader one pixel at a time. A
 * test builds a sprite of a single premultiplied colour, drawn() renders it into a texture and
 * reads the pixel back, and the result is compared with numbers worked out by hand. corrected()
 * does the same with a preset written to the shared correction program first. The fixture launches
 * the game because the programs and the renderer must exist before the first draw.
 */
#include "display/ColorCorrection.h"
#include "display/TextureLoader.h"
#include "display/TintSprite.h"
#include "engine/core/Events.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

// The unary plus turns the byte channels into integers, so a failure prints numbers and not
// characters. Each channel may be off by 2, which leaves room for rounding in the shader and in
// the 8-bit target.
MATCHER_P(IsCloseTo, color, "")
{
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b << ", " << +arg.a;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= 2;
}

/// Draws single premultiplied pixels through the game's two shaders and reads them back.
class ShaderTest : public QuickGameFixture {
protected:
    void SetUp() override { launch(); }

    static TintSprite* spriteOf(Color color)
    {
        auto* sprite = make<TintSprite>();
        sprite->setTexture(make<Texture>(Image({1, 1}, color)));
        // With its anchor in the corner the sprite lies exactly on the one pixel that drawn()
        // reads.
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    static Color drawn(Sprite* sprite)
    {
        RenderTexture* picture = RenderTexture::create(sprite->getContentSize(), {1, 1});
        picture->capture({sprite});
        return picture->readImage().at(0, 0);
    }

    static Color corrected(Color color, const ColorLayerPreset& preset)
    {
        Program* program = programs().find(TextureLoader::DISPLACEMENT_SHADER_NAME);
        // The uniforms belong to the program and not to the sprite, so they are set anew on each
        // call and nothing of an earlier preset remains.
        setColorUniforms(*program, preset);
        auto* sprite = Sprite::create();
        sprite->setTexture(make<Texture>(Image({1, 1}, color)));
        sprite->setAnchorPoint({0, 0});
        sprite->setProgram(program);
        return drawn(sprite);
    }

    /// Red, yellow, green, cyan, blue and magenta.
    static constexpr std::array<Color, 6> WHEEL = {
        {{180, 60, 60}, {180, 180, 60}, {60, 180, 60}, {60, 180, 180}, {60, 60, 180}, {180, 60, 180}}};
};

TEST_F(ShaderTest, TintAndBrightnessKeepTheCoverageAndFollowTheOpacity)
{
    TintSprite* sprite = spriteOf({40, 80, 120, 128});
    // Half of the colour stays and half becomes red at the pixel's own coverage: 40 / 2 + 128 / 2
    // = 84, while green and blue are halved to 40 and 60.
    sprite->setTint(0.5f, 255, 0, 0);
    EXPECT_THAT(drawn(sprite), IsCloseTo(Color{84, 40, 60, 128}));
    // Brightness replaces the tint instead of adding to it: 40 * 0.75 = 30, with no red left over.
    sprite->setBrightness(-0.25f);
    EXPECT_THAT(drawn(sprite), IsCloseTo(Color{30, 60, 90, 128}));
    // Brightness 2 drives the colour to white, which for a premultiplied pixel means its coverage
    // of 128. The opacity then halves all four channels to 64.
    sprite->setBrightness(2.f);
    sprite->setOpacity(128);
    EXPECT_THAT(drawn(sprite), IsCloseTo(Color{64, 64, 64, 64}));

    // The look must survive a recreated renderer without the sprite being set up again.
    events().dispatch(EVENT_RENDERER_RECREATED);
    EXPECT_THAT(drawn(sprite), IsCloseTo(Color{64, 64, 64, 64}));

    // The reset drops the shader but not the opacity, so the source colour comes back at half
    // strength.
    sprite->resetColor();
    EXPECT_THAT(drawn(sprite), IsCloseTo(Color{20, 40, 60, 64}));
    EXPECT_EQ(sprite->getProgram(), nullptr);
}

TEST_F(ShaderTest, SpritesWithTheSameTintShareADrawCall)
{
    Node* row = Node::create();
    // Neighbours with equal brightness form three groups, of two, three and one sprites, hence
    // three draw calls. The opacities run from 101 to 106 and must not split a group.
    for (const float brightness : {0.f, 0.f, 0.5f, 0.5f, 0.5f, -0.5f}) {
        TintSprite* sprite = row->addChild(TintSprite::createWithBrightness("loading_sheep.png", brightness));
        sprite->setOpacity(100.f + static_cast<float>(row->getChildren().size()));
    }
    RenderTexture* picture = RenderTexture::create({10, 10});
    renderer().resetStats();
    picture->capture({row});
    EXPECT_EQ(renderer().getStats().drawCalls, 3);
}

TEST_F(ShaderTest, EachColourChannelChangesItsOwnHueAndNoOther)
{
    for (std::size_t channel = 0; channel < ColorLayerPreset::CHANNEL_COUNT; ++channel) {
        ColorLayerPreset turn;
        ColorLayerPreset drain;
        ColorLayerPreset darken;
        // A third of a hue unit is one step on the wheel, 60 degrees: red {180, 60, 60} becomes
        // yellow {180, 180, 60}.
        turn.hue[channel] = 1.f / 3;
        drain.saturation[channel] = -1.f;
        darken.lightness[channel] = -1.f;

        for (std::size_t hue = 0; hue < WHEEL.size(); ++hue) {
            SCOPED_TRACE(testing::Message() << "channel " << channel << ", hue " << hue);
            const Color color = WHEEL[hue];
            // Channel 0 is the master and acts on all six hues. The others are shifted by one, so
            // channel 2 acts on WHEEL[1], yellow.
            const bool affected = channel == 0 || channel == hue + 1;
            EXPECT_THAT(corrected(color, turn), IsCloseTo(affected ? WHEEL[(hue + 1) % WHEEL.size()] : color));
            // Every colour of the wheel has 180 as its highest and 60 as its lowest channel, so
            // without saturation each becomes the grey halfway between, 120.
            EXPECT_THAT(corrected(color, drain), IsCloseTo(affected ? Color{120, 120, 120} : color));
            EXPECT_THAT(corrected(color, darken), IsCloseTo(affected ? color * Color{128, 128, 128} : color));
        }
    }
}

TEST_F(ShaderTest, OverlapLetsAChannelReachItsNeighbour)
{
    // Amber has a hue of 45 degrees, between red at 0 and yellow at 60 but nearer to yellow.
    // Draining red therefore leaves it alone until the overlap widens the red channel; then its
    // lowest channel, blue, rises towards grey.
    constexpr Color AMBER{180, 150, 60};
    ColorLayerPreset preset;
    preset.saturation[1] = -1.f;
    EXPECT_THAT(corrected(AMBER, preset), IsCloseTo(AMBER));
    preset.overlap = 1.f;
    EXPECT_GT(corrected(AMBER, preset).b, AMBER.b + 5);
}

TEST_F(ShaderTest, EachShiftColoursItsOwnTonesOnly)
{
    const std::array shifts = {&ColorLayerPreset::shadows, &ColorLayerPreset::midtones, &ColorLayerPreset::highlights};
    const std::array<Color, 3> greys = {{{35, 35, 35}, {128, 128, 128}, {220, 220, 220}}};
    for (std::size_t shift = 0; shift < shifts.size(); ++shift) {
        ColorLayerPreset preset;
        // The shifts and the greys are listed in the same order, so the index of a shift is also
        // that of the one grey it may colour. Red goes up and blue goes down, which shows as a gap
        // of more than 40.
        preset.*shifts[shift] = {0.3f, 0.f, -0.3f};
        for (std::size_t tone = 0; tone < greys.size(); ++tone) {
            const Color result = corrected(greys[tone], preset);
            if (tone == shift)
                EXPECT_GT(result.r, result.b + 40);
            else
                EXPECT_THAT(result, IsCloseTo(greys[tone]));
        }
    }
}

TEST_F(ShaderTest, BrightnessAndContrastActOnTheColourAndNotOnTheCoverage)
{
    // Full brightness goes half of the way to white, which is the coverage here: 20 + (128 - 20) /
    // 2 = 74.
    EXPECT_THAT(corrected({20, 64, 100, 128}, {.brightness = 1.f}), IsCloseTo(Color{74, 96, 114, 128}));
    // Contrast stretches by 1.5 around half of the coverage: 64 stays, 100 becomes 64 + 36 * 1.5 =
    // 118, and 20 would fall to -2 and stops at 0.
    EXPECT_THAT(corrected({20, 64, 100, 128}, {.contrast = 0.5f}), IsCloseTo(Color{0, 64, 118, 128}));
    // A pixel without coverage must stay empty, or the transparent parts of an atlas would begin
    // to glow.
    EXPECT_THAT(corrected(Color::TRANSPARENT, {.brightness = 1.f}), IsCloseTo(Color::TRANSPARENT));
}

} // namespace
