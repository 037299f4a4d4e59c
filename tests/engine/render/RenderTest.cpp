#include "tests/engine/EngineFixture.h"

#include "engine/render/Program.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSlice.h"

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
        writeAsset("atlas.plist", list + "</dict></dict></dict></plist>");
        ASSERT_TRUE(flag().save(folder / "atlas.png"));
        ASSERT_TRUE(spriteFrames().addAtlas("atlas.plist"));
    }

    int drawCalls()
    {
        step();
        return renderer().getStats().drawCalls;
    }
};

TEST_F(Render, SpritesShareADrawCallUntilTheMaterialReallyChanges)
{
    Program* fill = Program::create("uniform vec3 rgb; void main() { gl_FragColor = vec4(rgb, 1.0); }");
    Texture* texture = make<Texture>(flag());
    std::vector<Sprite*> sprites;
    for (const float x : {30.f, 60.f, 90.f}) {
        Sprite* sprite = sprites.emplace_back(scene->addChild(Sprite::create()));
        sprite->setTexture(texture);
        sprite->setPosition(x, 100);
        sprite->setProgram(fill);
        sprite->setUniform({fill->getUniformLocation("rgb"), 3, {1, 0, 0}});
        scene->addChild(block(BLUE, {x, -21})); // Just off the screen, with a texture of its own.
    }
    EXPECT_EQ(drawCalls(), 1);

    sprites[1]->setUniform({fill->getUniformLocation("rgb"), 3, {0, 1, 0}});
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_THAT(pixelAt(60, 100), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(75, 100), LooksLike(RED));

    // Once it no longer overlaps the odd one, the last sprite can be drawn with the first.
    sprites[2]->setPosition(150, 100);
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_THAT(pixelAt(45, 100), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(150, 100), LooksLike(RED));
}

TEST_F(Render, MoreQuadsThanOneCallCanIndexAreAllDrawn)
{
    Texture* texture = make<Texture>(Image({2, 2}, RED));
    for (int i = 0; i < 17000; ++i)
        scene->addChild(Sprite::create())->setTexture(texture);
    scene->getChildren().back()->setPosition(100, 100);

    EXPECT_EQ(drawCalls(), 2);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(RED));
}

TEST_F(Render, ATrimmedDenseFrameKeepsItsDesignSizeAndPlace)
{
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
    EXPECT_THAT(image.at(0, 0), LooksLike(Color{100, 50, 25}));
    EXPECT_EQ(image.at(0, 0).a, 128);
}

} // namespace
} // namespace engine
