/*
 * Checks the renderer by what reaches the screen and by how many draw calls it takes. Tests fill
 * the fixture's scene, let a frame be drawn and compare single pixels, whole screenshots or the
 * call count. The first group covers batching: when sprites may share a call, and that regrouping
 * them does not change the picture. The rest covers atlas frames, nine-slices, the lifetime and
 * loading of textures, and image decoding, mostly with one four-part test picture whose colours
 * show which part landed where.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/render/Program.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NineSlice.h"

#include <random>

namespace engine {
namespace {

class Render : public EngineFixture {
protected:
    /// An atlas of the flag with one frame, whose members are given as pairs.
    void loadAtlas(std::initializer_list<std::pair<std::string, int>> members)
    {
        std::string list = "<plist><dict><key>frames</key><dict><key>flag</key><dict>";
        for (const auto& [key, value] : members)
            list += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        // A member the caller leaves out is absent from the list too, so the frame falls back to
        // whatever the cache reads for a missing entry.
        writeAsset("atlas.plist", list + "</dict></dict></dict></plist>");
        ASSERT_TRUE(flag().save(folder / "atlas.png"));
        ASSERT_TRUE(spriteFrames().addAtlas("atlas.plist"));
    }

    // Draws one frame and returns the calls of that frame alone, so successive results can be
    // compared without resetting anything.
    int drawCalls()
    {
        step();
        return renderer().getStats().drawCalls;
    }

    /// A sprite on the line y = 100 that `program` paints in the colour of its uniform "rgb".
    Sprite* addPaintedSprite(Texture* texture, Program* program, float x)
    {
        Sprite* sprite = scene->addChild(Sprite::create());
        sprite->setTexture(texture);
        sprite->setPosition(x, 100);
        sprite->setProgram(program);
        return sprite;
    }

    static Uniform rgb(const Program& program, Color color)
    {
        const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
        // Shaders take channels from 0 to 1, so 255 becomes 1. The location is looked up in this
        // program and must not be used with another.
        return {program.getUniformLocation("rgb"), 3, {unit(color.r), unit(color.g), unit(color.b)}};
    }

    static constexpr std::string_view PAINT = "uniform vec3 rgb; void main() { gl_FragColor = vec4(rgb, 1.0); }";
};

TEST_F(Render, SpritesShareADrawCallUntilTheMaterialReallyChanges)
{
    Program* paint = Program::create(PAINT);
    Texture* texture = make<Texture>(flag());
    std::vector<Sprite*> sprites;
    for (const float x : {30.f, 60.f, 90.f}) {
        sprites.push_back(addPaintedSprite(texture, paint, x));
        sprites.back()->setUniform(rgb(*paint, RED));
        scene->addChild(block(BLUE, {x, -21})); // Just off the screen, with a texture of its own.
    }
    EXPECT_EQ(drawCalls(), 1);

    // The sprites are 40 wide and 30 apart, so neighbours overlap and red, green, red must be
    // drawn in that order: three calls. At x = 75 the second and third overlap, and the third has
    // to be on top.
    sprites[1]->setUniform(rgb(*paint, GREEN));
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_THAT(pixelAt(60, 100), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(75, 100), LooksLike(RED));

    // Once it no longer overlaps the odd one, the last sprite can be drawn with the first.
    sprites[2]->setPosition(150, 100);
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_THAT(pixelAt(45, 100), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(150, 100), LooksLike(RED));
}

TEST_F(Render, AUniformThatASpriteLeavesOutKeepsTheValueSetBeforeItInTheQueue)
{
    // A command makes the program red and the middle sprite makes it green for itself. The last sprite, which sets
    // nothing, is drawn with the green that the middle one left behind, though it could share the first one's call.
    struct SetsRed : Node {
        void draw(Renderer& renderer, const DrawState& /*state*/) override
        {
            // The command runs when the queue is worked off and not while it is filled, so the
            // colour changes at this node's place among the sprites. The node must stay alive
            // until then.
            renderer.addCustomCommand([this] { program->setUniform(rgb(*program, RED)); });
        }
        Program* program = nullptr;
    };
    Program* paint = Program::create(PAINT);
    scene->addChild(make<SetsRed>())->program = paint;
    Texture* texture = make<Texture>(flag());
    addPaintedSprite(texture, paint, 30);
    addPaintedSprite(texture, paint, 90)->setUniform(rgb(*paint, GREEN));
    addPaintedSprite(texture, paint, 150);

    EXPECT_THAT(pixelAt(30, 100), LooksLike(RED));
    EXPECT_THAT(pixelAt(90, 100), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(150, 100), LooksLike(GREEN));
}

/// A batch may be drawn earlier, with others of its material, but no pixel may see its quads in another order. A fence
/// queues an empty custom command, which no batch is moved across, so the fenced scene is the one drawn in order.
TEST_F(Render, RegroupedBatchesDrawWhatTheQueueInItsOrderWould)
{
    struct Fence : Node {
        void draw(Renderer& renderer, const DrawState& /*state*/) override
        {
            // The fences of a scene all point at one flag, so the same layout can be drawn both
            // ways without being rebuilt.
            if (*closed)
                renderer.addCustomCommand([] {});
        }
        const bool* closed = nullptr;
    };

    std::vector<Ref<Texture>> materials;
    // Translucent colours make a wrong order visible, since swapping two overlapping tiles changes
    // the blended result.
    for (const Color color : {Color{255, 0, 0, 160}, {0, 255, 0, 120}, {0, 0, 255, 200}, {255, 255, 255, 90}})
        materials.push_back(Ref<Texture>::make(Image({8, 8}, color.premultiplied())));
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto tile = [&] {
        Sprite* sprite = Sprite::create();
        sprite->setTexture(materials[random() % materials.size()].get());
        return sprite;
    };

    bool closed = false;
    const auto picture = [&](bool fenced) {
        closed = fenced;
        renderer().resetStats();
        // Braces evaluate their elements from left to right, so the count is read after the
        // screenshot has been drawn. Resetting first keeps the calls of the other picture out of
        // it.
        return std::pair{host->takeScreenshot(), renderer().getStats().drawCalls};
    };

    int callsSaved = 0;
    for (int layout = 0; layout < 100; ++layout) {
        SCOPED_TRACE(layout);
        scene->removeAllChildren();
        const bool onGrid = layout % 2 == 0; // Tiles that touch along their edges, without overlapping.
        for (int i = 0; i < 3 + layout % 30; ++i) {
            Fence* fence = scene->addChild(make<Fence>());
            fence->closed = &closed;
            Sprite* sprite = fence->addChild(tile());
            if (onGrid) {
                // Centres lie at 4, 12 and so on up to 196, so unscaled tiles of 8 units meet
                // exactly at their edges. Larger scales make a tile reach into the cells around
                // it.
                sprite->setPosition(4.f + 8.f * static_cast<float>(random() % 25),
                                    4.f + 8.f * static_cast<float>(random() % 25));
                sprite->setScale(static_cast<float>(1 + random() % 3));
            } else {
                sprite->setPosition(between(0, SIDE), between(0, SIDE));
                sprite->setScale(between(0.5f, 6), between(0.5f, 6));
                sprite->setRotation(random() % 3 == 0 ? between(0, 360) : 0);
            }
            if (random() % 5 == 0)
                sprite->setBlendFunc(random() % 2 ? BlendFunc::ADDITIVE : BlendFunc::SCREEN);
            if (random() % 7 == 0) {
                DrawNode* shape = DrawNode::create();
                shape->drawSolidRect({between(0, 100), between(0, 100)}, {between(100, SIDE), between(100, SIDE)});
                // Clipping puts a change of drawing state between the tiles, which regrouping must
                // respect as well.
                Sprite* clipped = fence->addChild(ClippingNode::create(shape))->addChild(tile());
                clipped->setPosition(between(0, SIDE), between(0, SIDE));
                clipped->setScale(between(1, 8));
            }
        }

        const auto [regrouped, regroupedCalls] = picture(false);
        const auto [inOrder, inOrderCalls] = picture(true);
        EXPECT_TRUE(std::ranges::equal(regrouped.pixels(), inOrder.pixels()));
        callsSaved += inOrderCalls - regroupedCalls;
    }
    // Equal pictures alone would also pass if nothing were ever regrouped. More than 100 calls
    // saved over 100 layouts shows that batches really were merged.
    EXPECT_GT(callsSaved, 100);
}

TEST_F(Render, MoreQuadsThanOneCallCanIndexAreAllDrawn)
{
    Texture* texture = make<Texture>(Image({2, 2}, RED));
    // With four corners each, 17000 quads have 68000 vertices, more than the 65536 that a 16-bit
    // index can address, hence the second call. The last sprite is moved away from the pile so
    // that its pixel proves that this call was drawn.
    for (int i = 0; i < 17000; ++i)
        scene->addChild(Sprite::create())->setTexture(texture);
    scene->getChildren().back()->setPosition(100, 100);

    EXPECT_EQ(drawCalls(), 2);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(RED));
}

TEST_F(Render, ATrimmedDenseFrameKeepsItsDesignSizeAndPlace)
{
    // One source pixel covers 1 / (0.25 * 2) = 2 units, so the untrimmed 60 pixels give 120. The
    // trimmed part is 40 units wide and begins at 80, at the top: it fills 80 to 120 both ways.
    // (100, 70) lies below it, and flipping moves it to 0 to 40 across.
    view().setContentScaleFactor(0.25f);
    loadAtlas({{"x", 20},
               {"width", 20},
               {"height", 20},
               {"offsetX", 40},
               {"sourceWidth", 60},
               {"sourceHeight", 60},
               {"density", 2}});
    Sprite* sprite = scene->addChild(Sprite::create("flag"));
    sprite->setAnchorPoint({0, 0});

    EXPECT_EQ(sprite->getContentSize(), (Size{120, 120}));
    EXPECT_THAT(pixelAt(100, 100), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(100, 70), LooksLike(Color::BLACK));
    sprite->setFlippedX(true);
    EXPECT_THAT(pixelAt(20, 100), LooksLike(GREEN));
}

TEST_F(Render, ANineSliceStretchesItsMiddleAndNotItsCorners)
{
    // The flag's colours meet inside the top right corner slice of this frame, five units from its outer edges.
    loadAtlas({{"x", 1}, {"y", 15}, {"width", 24}, {"height", 24}, {"sourceWidth", 24}, {"sourceHeight", 24}});
    // The slice spans 0 to 200, and an unstretched corner keeps the seam 5 units from the edge, at
    // 195. The pixels at 193 and 197 lie on either side of it. Plain stretching would move the
    // seam to 200 * 19 / 24, about 158, and turn (193, 197) green.
    scene->addChild(NineSlice::create("flag", {200, 200}))->setPosition(100, 100);

    EXPECT_THAT(pixelAt(197, 197), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(193, 197), LooksLike(RED));
    EXPECT_THAT(pixelAt(197, 193), LooksLike(BLUE));
    EXPECT_THAT(pixelAt(100, 100), LooksLike(BLUE));
}

TEST_F(Render, ATextureLastsAsLongAsASpriteShowsIt)
{
    const std::size_t before = Texture::getTotalBytes();
    loadAtlas({{"width", 40}, {"height", 40}, {"sourceWidth", 40}, {"sourceHeight", 40}});
    scene->addChild(Sprite::create("flag"))->setPosition(100, 100);
    spriteFrames().removeAtlas("atlas.plist");
    textures().removeUnused();
    // Lets go of what the release pool still holds, so from here on the sprite is what keeps the
    // texture alive. Once the sprite is removed too, the byte count must return to its starting
    // value.
    step();
    EXPECT_THAT(pixelAt(90, 110), LooksLike(RED));

    scene->removeAllChildren();
    textures().removeUnused();
    EXPECT_EQ(Texture::getTotalBytes(), before);
    EXPECT_EQ(Sprite::create("flag")->getSpriteFrame(), nullptr);
    EXPECT_THAT(std::exchange(complaints, {}), testing::ElementsAre("flag"));
}

TEST_F(Render, APrefetchedPictureLoadsLikeAnyOtherAndGivesWayToOneStoredMeanwhile)
{
    ASSERT_TRUE(flag().save(folder / "a.png"));
    ASSERT_TRUE(flag().save(folder / "b.png"));
    textures().prefetch({"a.png", "b.png", "missing.png"});
    EXPECT_THAT(complaints, testing::IsEmpty()) << "only loading says what is missing";

    Texture* loaded = textures().load("a.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_THAT(loaded->readImage().at(30, 10), LooksLike(GREEN));
    EXPECT_EQ(textures().load("a.png"), loaded);

    // The name was prefetched above but not loaded yet. A texture stored under it in the meantime
    // wins, and load() must hand out that very object instead of the prefetched picture.
    Texture* stored = make<Texture>(Image({1, 1}, RED));
    textures().add("b.png", stored);
    EXPECT_EQ(textures().load("b.png"), stored);
    EXPECT_EQ(textures().load("missing.png"), nullptr);
    EXPECT_THAT(std::exchange(complaints, {}), testing::ElementsAre("missing.png"));
}

TEST_F(Render, OnlyWholePicturesOfASaneSizeAreDecoded)
{
    for (const char* name : {"a.png", "a.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(flag().save(folder / name));
        const std::string bytes = files().read(name).value();
        // The limit is inclusive: the picture measures 40, so 40 passes and 39 does not. Cutting
        // the data to 30 bytes has to fail outright and not give a partial picture.
        EXPECT_TRUE(Image::decode(bytes, 40));
        EXPECT_FALSE(Image::decode(bytes, 39));
        EXPECT_FALSE(Image::decode(bytes.substr(0, 30)));
    }
    EXPECT_FALSE(Image::decode("<html>Not found</html>"));
}

TEST(Image, PremultiplyingScalesColourByAlpha)
{
    Image image({1, 1}, {200, 100, 50, 128});
    image.premultiplyAlpha();
    // Each colour channel becomes channel * 128 / 255: 200 gives 100.4, 100 gives 50.2 and 50
    // gives 25.1. Alpha itself stays as it was and is compared separately, as the expected colour
    // names none.
    EXPECT_THAT(image.at(0, 0), LooksLike(Color{100, 50, 25}));
    EXPECT_EQ(image.at(0, 0).a, 128);
}

} // namespace
} // namespace engine
