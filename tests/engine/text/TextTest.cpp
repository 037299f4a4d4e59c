/*
 * Checks text by the size of its layout and by where its ink lands on the screen. sizeOf()
 * measures a label that is not in the scene, while inkOf() takes a screenshot and boxes the pixels
 * of one colour, so the tests give each part they want to tell apart a colour of its own. The last
 * test sends typing to a text field through the fixture's input instead.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/text/TextField.h"

namespace engine {
namespace {

// The widths and heights expected below follow from this font, which must be installed at this
// path.
const FontConfig PLAIN{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 40};

class Text : public EngineFixture {
protected:
    /// The box around the screen's pixels of that colour.
    Rect inkOf(Color color)
    {
        const Image screen = host->takeScreenshot();
        Rect box;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // The match is exact, so the blended pixels at the edges of letters stay out of
                // the box. Rows count from the top and the box from the bottom, hence SIDE - 1 -
                // y.
                if (screen.at(x, y) == color)
                    box = box.united({static_cast<float>(x), static_cast<float>(SIDE - 1 - y), 1, 1});
            }
        }
        return box;
    }

    // The style is applied before the size is asked for, so the size must take later changes of
    // the label into account.
    static Size sizeOf(
        std::string_view text, const std::function<void(Label&)>& style = [](Label&) {})
    {
        Label* label = Label::create(PLAIN, text);
        style(*label);
        return label->getContentSize();
    }
};

TEST_F(Text, CapitalsAreCentredOnThePositionInsideTheirOutline)
{
    Label* label = scene->addChild(Label::create({PLAIN.file, 80, 5}, "НН")); // Cyrillic.
    label->setPosition(100, 100);
    label->setTextColor(RED);
    label->setOutlineColor(BLUE);

    const Rect fill = inkOf(RED);
    EXPECT_LT(fill.center().distanceTo({100, 100}), 1.5f);
    EXPECT_NEAR(fill.height, 54, 2);
    // The outline of 5 adds to the top and to the bottom, 10 in all.
    EXPECT_NEAR(inkOf(BLUE).height, fill.height + 10, 1.5f);
    step();
    EXPECT_EQ(renderer().getStats().drawCalls, 1);
}

TEST_F(Text, EnlargedTextIsRasterisedAgainInsteadOfBlurred)
{
    Label* label = scene->addChild(Label::create(PLAIN, "I"));
    label->setPosition(100, 100);
    // Draws the letter at its usual size first, so that its small picture exists and could wrongly
    // be stretched.
    step();
    label->setScale(2.25f);

    const Image screen = host->takeScreenshot();
    int greyPixels = 0;
    // The row crosses the stem of the letter, which has two edges. Sharp edges leave a pixel or
    // two of grey each, stretched ones more.
    for (int x = 0; x < SIDE; ++x)
        greyPixels += screen.at(x, 100).r > 16 && screen.at(x, 100).r < 240;
    EXPECT_THAT(screen.at(100, 100), LooksLike(Color::WHITE));
    EXPECT_LE(greyPixels, 4);
}

TEST_F(Text, KerningLineHeightAndWrappingShapeTheBox)
{
    const Size word = sizeOf("oooo");
    const auto wrapAt = [](float width) { return [=](Label& label) { label.setMaxLineWidth(width); }; };

    EXPECT_LT(sizeOf("AV").width, sizeOf("A").width + sizeOf("V").width - 1);
    // Four letters have three gaps, so 3 adds 9 and nothing follows the last letter.
    EXPECT_NEAR(sizeOf("oooo", [](Label& label) { label.setKerning(3); }).width, word.width + 9, 0.01f);
    EXPECT_EQ(sizeOf("o\n\no", [](Label& label) { label.setLineHeight(30); }).height, 90);
    // The line breaks at the space, which then does not count in the width.
    EXPECT_EQ(sizeOf("oooo oo", wrapAt(word.width * 1.5f)), (Size{word.width, 2 * word.height}));
    // Without a space the word itself is cut, after the fourth letter.
    EXPECT_EQ(sizeOf("oooooo", wrapAt(word.width + 1)), (Size{word.width, 2 * word.height}));
    EXPECT_EQ(sizeOf(""), Size{});
}

TEST_F(Text, AlignmentMovesTheShortLine)
{
    // The spaces leave no ink but make the box about 89 wide, from 55.5 to 144.5. The letter is
    // about 11 wide, so its middle is near 61 on the left and 139 on the right.
    Label* label = scene->addChild(Label::create(PLAIN, "I\n        "));
    label->setPosition(100, 100);
    for (const auto& [align, x] :
         {std::pair{TextAlign::Left, 61.f}, {TextAlign::Center, 100.f}, {TextAlign::Right, 139.f}}) {
        label->setAlignment(align);
        EXPECT_NEAR(inkOf(Color::WHITE).center().x, x, 1.5f);
    }
}

TEST_F(Text, ABitmapFontPlacesItsPicturesByItsDescription)
{
    ASSERT_TRUE(Image({16, 16}, RED).save(folder / "digits.png"));
    writeAsset("digits.fnt", "common lineHeight=40 base=30\npage id=0 file=\"digits.png\"\n"
                             "char id=49 x=2 y=2 width=10 height=12 xoffset=3 yoffset=5 xadvance=20\n"
                             "kerning first=49 second=49 amount=-4\n");
    Label* label = scene->addChild(Label::createWithBitmapFont("digits.fnt", "11"));
    label->setAnchorPoint({0, 0});

    // The advances less the kerning: 20 - 4 + 20 = 36.
    EXPECT_EQ(label->getContentSize(), (Size{36, 40}));
    // The second digit starts at 16 + 3 = 19 and ends at 29, so the ink is 26 wide from 3. Its top
    // is 5 below the line's 40, at 35, and 12 lower is 23.
    EXPECT_EQ(inkOf(RED), (Rect{3, 23, 26, 12}));
}

TEST_F(Text, RichTextFlowsFromTheTopOfItsBoxInItsColours)
{
    // The box reaches from 50 to 150 across and from 0 to 200 up. Four letters do not fit side by
    // side, so the blue pair moves to a second line.
    scene->addChild(RichText::create({100, 200}, {{"H", PLAIN, RED}, {"H ", PLAIN, GREEN}, {"HH", PLAIN, BLUE}}))
        ->setPosition(100, 100);

    const Rect red = inkOf(RED);
    EXPECT_GT(red.y, 155);
    EXPECT_GT(inkOf(GREEN).x, red.right());
    EXPECT_LT(inkOf(BLUE).top(), red.y);
    EXPECT_EQ(inkOf(BLUE).x, red.x);
}

TEST_F(Text, AFieldTakesTypingUntilTheKeyboardCloses)
{
    int closed = 0;
    TextField* field = scene->addChild(TextField::create(PLAIN, "name", {180, 50}));
    // The first function sees the piece just typed and not the whole text, or "a#" would pass.
    field->setDelegate({[](std::string_view text) { return text != "#"; }, [&] { ++closed; }});
    field->openKeyboard();
    for (const char* typed : {"a", "#", "ж", "я"})
        input().textEntered(typed);
    // Takes back the whole last letter, though it is two bytes long in UTF-8.
    input().keyReleased(Key::Backspace);
    input().keyReleased(Key::Enter);
    input().textEntered("z");

    EXPECT_EQ(field->getText(), "aж");
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace engine
