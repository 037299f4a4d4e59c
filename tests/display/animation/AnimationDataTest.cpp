/*
 * Checks the reading of animation files and the edits made to the result. Short XML texts go
 * through the parser, which returns layers of frames and clips, and the tests compare these with
 * values worked out by hand. The later tests apply interpolation, cloning, joining, scaling and
 * shifting to parsed data, and check which skin a season picks for a layer.
 */
#include "display/animation/AnimationData.h"

#include "display/animation/AnimationParser.h"
#include "display/animation/SeasonFrameSelector.h"
#include "utils/MinMaxData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reads at a scale of 2, so positions in the expected frames are twice those in the XML. Malformed
// text makes it throw an error that names test.xml.
std::unique_ptr<AnimationData> parse(std::string_view xml, int emptyFrames = -1)
{
    return AnimationParser::parse("test.xml", xml, emptyFrames, 2.f);
}

TEST(AnimationParserTest, NumbersArePlainDecimals)
{
    // Reading stops at the first character that does not fit a plain decimal: "1e3" gives 1 and
    // "3.5.7" gives 3.5. A leading plus, an empty text and a null pointer all give 0.
    const std::vector<std::pair<const char*, float>> cases = {{"10.5", 10.5f}, {"-2", -2.f},  {"-.25", -0.25f},
                                                              {"1e3", 1.f},    {"+4", 0.f},   {"3.5.7", 3.5f},
                                                              {"", 0.f},       {nullptr, 0.f}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(AnimationParser::readNumber(text), value) << text;
}

TEST(AnimationParserTest, ReadsLayersClipsAndFramesAndPadsTheShorterLayers)
{
    const auto data = parse(R"(<animation name="walk">
        <l name="Body" flashName="body">
            <d name="art/sheep/body.png" anchorX="0.25" anchorY="0.2" label="whole"/> <d name="torn.png"/>
            <f x="10.5" y="-2" skX="30"/> <f v="false" a="50"/> <f v="true" a="50" r="90" scX="2" scY="3"/>
        </l>
        <l name="none" flashName="mark" isMark=""><d name="unseen.png"/><f/></l>
    </animation>)",
                            1);

    const FrameData& empty = FrameData::getEmpty();
    const LayerData& body = data->getLayer(0);
    // The argument 1 puts one empty frame in front of the three in the file. The skX is ignored
    // because this animation does not ask for skews, and the hidden frame loses its alpha of 50
    // and equals the empty frame.
    EXPECT_THAT(body.frames,
                ElementsAre(empty, FrameData{.visible = true, .alpha = 100, .x = 21, .y = -4}, empty,
                            FrameData{.visible = true, .alpha = 50, .rotation = 90, .scaleX = 2, .scaleY = 3}));
    // The folder is cut off the picture's name, and the anchor is measured from the other end
    // vertically: 1 - 0.2 = 0.8.
    EXPECT_THAT(*body.getClipData(0), testing::FieldsAre("body.png", 0.25f, 0.8f, "whole"));
    // An index beyond the two clips still yields a clip, here the second.
    EXPECT_EQ(body.getClipData(7)->frameName, "torn.png");

    const LayerData& mark = data->getLayer(data->getLayerByFlashName("mark"));
    EXPECT_TRUE(mark.isMark);
    // The layer has one frame plus the empty one in front, and is padded to the four of the
    // longest layer.
    EXPECT_EQ(mark.frames.size(), 4U);
    EXPECT_EQ(mark.getClipData(0), nullptr);
    // An unknown name gives 0, which is also the index of the first layer, so the result alone
    // does not tell whether the name was found.
    EXPECT_EQ(data->getLayerByFlashName("unknown"), 0);
}

TEST(AnimationParserTest, SkewsReplaceTheRotationOnlyWhereTheyAreGiven)
{
    const auto data = parse(R"(<animation skew="true"><l name="a"><f r="5" skY="30"/><f r="5"/></l></animation>)");
    const std::vector<FrameData>& frames = data->getLayer(0).frames;
    // One given skew is enough to drop the rotation: the missing skX counts as 0, not as the 5
    // from r. Without any skew both directions fall back to the rotation.
    EXPECT_EQ(std::tuple(frames[0].hasSkew, frames[0].getSkewX(), frames[0].getSkewY()), std::tuple(true, 0.f, 30.f));
    EXPECT_EQ(std::tuple(frames[1].hasSkew, frames[1].getSkewX(), frames[1].getSkewY()), std::tuple(false, 5.f, 5.f));
}

TEST(AnimationParserTest, AMalformedFileIsRefusedByName)
{
    // In turn: no text, an unclosed layer, a wrong root, no layers, and a layer with nothing in
    // it.
    for (const char* xml : {"", "<animation><l name='a'>", "<picture/>", "<animation/>", "<animation><l/></animation>"})
        EXPECT_THAT([&] { parse(xml); }, testing::ThrowsMessage<engine::StartupError>(HasSubstr("test.xml"))) << xml;
}

TEST(AnimationDataTest, EditsReachTheNamedLayersOnly)
{
    const auto data = parse(R"(<animation><l name="a" flashName="a"><f x="0"/><f x="4"/></l>
                                          <l name="b" flashName="b"><f x="50"/><f v="false"/></l></animation>)");
    // Hidden frames are listed as -1, a value that no visible frame in this test has.
    const auto xs = [&](int layer) {
        std::vector<float> values;
        for (const FrameData& frame : data->getLayer(layer).frames)
            values.push_back(frame.visible ? frame.x : -1.f);
        return values;
    };

    // Each gap between two frames is split into four, so two frames become 4 + 1 = 5. Layer a runs
    // evenly from 0 to 8 after the parser's doubling, while b is not blended into its hidden
    // frame, so the frames between are hidden too.
    data->interpolateFrames(2);
    EXPECT_EQ(data->frameFactor, 4);
    EXPECT_THAT(xs(0), ElementsAre(0, 2, 4, 6, 8));
    EXPECT_THAT(xs(1), ElementsAre(100, -1, -1, -1, -1));

    // Marks two of the five frames in b and must leave a untouched.
    data->disableInterpolation("b", MinMaxData{2.6f, -1.f}, true, false);
    EXPECT_EQ(std::ranges::count(data->getLayer(1).frames, true, &FrameData::noInterpolation), 2);
    EXPECT_EQ(std::ranges::count(data->getLayer(0).frames, true, &FrameData::noInterpolation), 0);

    // Layer b now holds 0, 2, 4, 6, 8, and joining appends 5 * 2 = 10. Halving gives 0 to 5 and
    // the shift 1 to 6; shifting before scaling would give other numbers.
    data->cloneLayer("a", "b");
    data->joinWithAnimation(*parse(R"(<animation><l name="b" flashName="b"><f x="5"/></l></animation>)"));
    data->setScale(0.5f, 1.f);
    data->shift(1.f, 0.f);
    EXPECT_THAT(xs(1), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(SeasonFrameSelectorTest, FollowsTheArtsConventions)
{
    struct Case {
        const char* animation;
        const char* layer;
        bool shiftOrdinary;
        bool shiftAll;
        std::array<int, SEASON_COUNT> skins;
    };
    // Each row lists the skin for seasons 0 to 3. A shifted layer shows skin 2 in season 0 and
    // otherwise the season's number minus one. The rock follows the ordinary shift, whereas the
    // dust moves only when all layers are shifted.
    const std::vector<Case> cases = {
        {"main", "rock", false, false, {0, 1, 2, 3}},       {"main", "t3", false, false, {0, 1, 2, 3}},
        {"main", "top", false, false, {0, 0, 0, 0}},        {"main", "shadow", false, false, {1, 0, 1, 1}},
        {"main", "stick", true, false, {0, 0, 1, 1}},       {"main", "dust", true, false, {0, 1, 2, 3}},
        {"main", "rock", true, false, {2, 0, 1, 2}},        {"main", "dust", false, true, {2, 0, 1, 2}},
        {"birds back", "wing", false, false, {0, 1, 2, 3}},
    };
    for (const Case& each : cases) {
        AnimationData data(each.animation);
        const LayerData& layer = data.addLayer({.flashName = each.layer});
        for (int season = 0; season < SEASON_COUNT; ++season) {
            const SeasonFrameSelector selector(static_cast<Season>(season), each.shiftOrdinary, each.shiftAll);
            EXPECT_EQ(selector.getFrame(nullptr, layer), each.skins[season]) << each.layer << " in season " << season;
        }
    }
}

} // namespace
