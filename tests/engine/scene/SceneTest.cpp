/*
 * Builds small scenes on the test screen and checks single pixels, boxes and textures against
 * values worked out by hand. A test adds nodes to the fixture's scene and changes them, and
 * pixelAt() shows the state at that moment, so one test can alter a node and look again. Points in
 * the scene count y upwards while the rows of an Image count downwards from the top, and the
 * render texture tests rely on both.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"

namespace engine {
namespace {

using SceneGraph = EngineFixture;

// The rectangle is in the clipping node's own coordinates, and children of the returned node show
// inside it alone.
ClippingNode* clipTo(Vec2 from, Vec2 to)
{
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(from, to);
    return ClippingNode::create(stencil);
}

TEST_F(SceneGraph, TransformsPutThePicturesCornersWhereTheyBelong)
{
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        Vec2 red;
        Vec2 green;
    };
    // Upright, the flag has red at the top left and green at the top right. Its sides are 40, so
    // around (100, 100) red covers 80 to 100 across and 100 to 120 up. In the skewed case the x
    // axis stays and the y axis leans 60 degrees clockwise, which takes the middle of red from
    // (-10, 10) to about (-1.3, 5) off the position.
    const Case cases[] = {
        {"upright", [](Sprite&) {}, {90, 110}, {110, 110}},
        {"clockwise", [](Sprite& s) { s.setRotation(90); }, {110, 110}, {110, 90}},
        {"anchored",
         [](Sprite& s) {
             // (0, 1) is the top left corner, so the picture hangs to the right of and below (100,
             // 100).
             s.setAnchorPoint({0, 1});
         },
         {110, 90},
         {130, 90}},
        {"scaled", [](Sprite& s) { s.setScale(-3, 3); }, {150, 150}, {50, 150}},
        {"flipped", [](Sprite& s) { s.setFlippedY(true); }, {90, 90}, {110, 90}},
        {"y axis skewed", [](Sprite& s) { s.setRotationSkew(60, 0); }, {100, 106}, {128, 107}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        scene->removeAllChildren();
        Sprite* sprite = scene->addChild(spriteOf(flag()));
        sprite->setPosition(100, 100);
        test.change(*sprite);
        EXPECT_THAT(pixelAt(test.red.x, test.red.y), LooksLike(RED));
        EXPECT_THAT(pixelAt(test.green.x, test.green.y), LooksLike(GREEN));
    }
}

TEST_F(SceneGraph, ChildrenArePlacedFromTheParentsCorner)
{
    Sprite* parent = scene->addChild(block(RED, {100, 100}));
    parent->setScale(2);
    // (0, 0) is the parent's lower left corner, not its middle. The parent, 40 wide and doubled,
    // begins at (60, 60), so the child of 10, doubled with it, covers 50 to 70 both ways.
    Sprite* child = parent->addChild(block(GREEN, {0, 0}, {10, 10}));
    // If hidden children counted, this far one would stretch the cascade box checked below.
    parent->addChild(block(BLUE, {500, 0}))->setVisible(false);

    EXPECT_THAT(pixelAt(55, 55), LooksLike(GREEN));
    EXPECT_THAT(child->convertToWorldSpace({5, 5}), IsAt(Vec2{60, 60}));
    // The child's own corner is at (50, 50) and its scale in the world is 2, so (70 - 50) / 2
    // gives 10.
    EXPECT_THAT(child->convertToNodeSpace({70, 50}), IsAt(Vec2{10, 0}));
    EXPECT_EQ(parent->getBoundingBox(), (Rect{60, 60, 80, 80}));
    EXPECT_EQ(parent->getCascadeBoundingBox(), (Rect{50, 50, 90, 90}));
}

TEST_F(SceneGraph, NegativeZDrawsUnderTheParentAndEqualZInOrderOfAdding)
{
    Sprite* parent = scene->addChild(block(RED, {100, 100}));
    // (20, 20) is the middle of the parent, so the blocks lie on the same pixels and the one drawn
    // last gives the colour.
    Sprite* green = parent->addChild(block(GREEN, {20, 20}), -1);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(RED));
    green->setZOrder(3);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(GREEN));
    parent->addChild(block(BLUE, {20, 20}), 3);
    // White is added last but has the lower z, so blue, which came after green at the same z, must
    // stay on top.
    parent->addChild(block(Color::WHITE, {20, 20}), 2);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(BLUE));
}

TEST_F(SceneGraph, OpacityAndColourPassOnlyThroughCascadingNodes)
{
    Node* outer = scene->addChild(Node::create());
    Node* inner = outer->addChild(Node::create());
    Sprite* sprite = inner->addChild(block(Color::WHITE, {100, 100}));
    outer->setOpacity(128);
    outer->setColor(RED);
    outer->setCascadeOpacity(true);
    outer->setCascadeColor(true);
    // The inner node does not cascade yet, so it stops what the outer one hands down.
    EXPECT_THAT(pixelAt(100, 100), LooksLike(Color::WHITE));

    inner->setCascadeOpacity(true);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(Color{128, 128, 128}));
    EXPECT_EQ(sprite->getDisplayedOpacity(), 128);
    inner->setCascadeColor(true);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(Color{128, 0, 0}));
}

TEST_F(SceneGraph, BlendFunctionsCombineWithTheBackground)
{
    scene->addChild(ColorLayer::create({100, 200, 0}));
    Sprite* sprite = scene->addChild(block({200, 200, 200, 128}, {100, 100}));
    // The alpha of 128 first halves the sprite's 200 to about 100. Normal adds half of the
    // background: 100 + 50 = 150. Additive adds all of it, and green stops at 255. Screen adds the
    // background times (1 - 100 / 255): 100 + 61 = 161.
    for (const auto& [blend, expected] : {std::pair{BlendFunc::NORMAL, Color{150, 200, 100}},
                                          {BlendFunc::ADDITIVE, {200, 255, 100}},
                                          {BlendFunc::SCREEN, {161, 222, 100}}}) {
        sprite->setBlendFunc(blend);
        EXPECT_THAT(pixelAt(100, 100), LooksLike(expected));
    }
}

TEST_F(SceneGraph, ClipsNestAndLeaveNothingBehind)
{
    Node* outer = scene->addChild(clipTo({0, 0}, {100, 200}));
    outer->addChild(ColorLayer::create(RED));
    outer->addChild(clipTo({0, 0}, {200, 100}))->addChild(ColorLayer::create(GREEN));
    scene->addChild(clipTo({150, 150}, {200, 200}))->addChild(ColorLayer::create(BLUE));
    scene->addChild(block(Color::WHITE, {180, 20}));

    EXPECT_THAT(pixelAt(50, 50), LooksLike(GREEN));
    EXPECT_THAT(pixelAt(50, 150), LooksLike(RED));
    // Inside the nested stencil but outside the outer one: a nested clip can narrow the outer one,
    // not widen it.
    EXPECT_THAT(pixelAt(120, 50), LooksLike(Color::BLACK));
    EXPECT_THAT(pixelAt(180, 180), LooksLike(BLUE));
    // The block has no clip and is drawn after three of them, so a stencil left switched on would
    // hide it.
    EXPECT_THAT(pixelAt(180, 20), LooksLike(Color::WHITE));
}

TEST_F(SceneGraph, ARenderTextureCapturesUprightWithClippingAndSavesWhatItShows)
{
    Node* subject = clipTo({0, 10}, {40, 40});
    subject->addChild(spriteOf(flag()))->setPosition(20, 20);
    RenderTexture* capture = scene->addChild(RenderTexture::create({40, 40}));
    capture->setPosition(100, 100);
    capture->capture({subject}, Color::WHITE);

    EXPECT_THAT(pixelAt(90, 110), LooksLike(RED));
    EXPECT_THAT(pixelAt(90, 95), LooksLike(BLUE));
    // The capture covers 80 to 120 on the screen, so this is (10, 5) inside it, under the clip's
    // lower edge at 10, where the clear colour shows.
    EXPECT_THAT(pixelAt(90, 85), LooksLike(Color::WHITE));
    for (const char* name : {"a.png", "a.jpg"}) {
        ASSERT_TRUE(capture->saveToFile(folder / name));
        const auto saved = Image::decode(files().read(name).value());
        EXPECT_THAT(saved.value().at(36, 4), LooksLike(GREEN)) << name;
    }
    EXPECT_FALSE(capture->saveToFile(folder / "nowhere/a.png"));
}

TEST_F(SceneGraph, ARenderTextureCopiesItsTopRowsIntoABlockOfAnotherTexture)
{
    Ref<RenderTexture> capture = RenderTexture::create({40, 40});
    Sprite* subject = spriteOf(flag());
    subject->setPosition(20, 20);
    capture->capture({subject});
    const auto destination = Ref<Texture>::make(Image({40, 60}, Color::WHITE));
    // The block takes rows 10 to 39 of the destination. Being 30 high, it has room for the top 30
    // of the capture's 40 rows, so row 29 gets row 19, the last with red and green, and row 30
    // gets the first with blue.
    capture->copyTo(*destination, {0, 10, 40, 30});

    const Image copied = destination->readImage();
    EXPECT_THAT(copied.at(5, 9), LooksLike(Color::WHITE));
    EXPECT_THAT(copied.at(5, 10), LooksLike(RED));
    EXPECT_THAT(copied.at(35, 29), LooksLike(GREEN));
    EXPECT_THAT(copied.at(5, 30), LooksLike(BLUE));
    EXPECT_THAT(copied.at(5, 39), LooksLike(BLUE));
    EXPECT_THAT(copied.at(5, 40), LooksLike(Color::WHITE));
}

TEST_F(SceneGraph, ACaptureInsideTheWalkRunsInItsPlaceEvenInAnUndrawnFrame)
{
    struct Capturer : Node {
        void draw(Renderer& renderer, const DrawState&) override
        {
            renderer.addCustomCommand([this] { seen.push_back(target->readImage().at(0, 0)); });
            // The capture has to take its turn between the two readings. Run at once it would make
            // both green, and put off to the end of the frame it would leave both transparent.
            target->capture({}, GREEN);
            renderer.addCustomCommand([this] { seen.push_back(target->readImage().at(0, 0)); });
        }
        Ref<RenderTexture> target = RenderTexture::create({8, 8});
        std::vector<Color> seen;
    };
    const Capturer* capturer = scene->addChild(make<Capturer>());
    scene->addChild(block(RED, {100, 100}));

    host->step(0, Drawing::Skipped);
    EXPECT_THAT(capturer->seen, testing::ElementsAre(Color::TRANSPARENT, GREEN));
    EXPECT_EQ(renderer().getStats().drawCalls, 0);
}

} // namespace
} // namespace engine
