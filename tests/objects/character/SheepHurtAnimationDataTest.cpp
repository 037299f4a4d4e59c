/*
 * Writes small XML files into the game's data folder and checks what SheepHurtAnimationData makes
 * of them. The read helper launches the game on first use, saves the text and hands back the
 * parsed result. One sample serves two characters, so that their differing layer counts show what
 * a round body changes. The last case feeds in a truncated file and an absent one, and both must
 * give empty data.
 */
#include "objects/character/SheepHurtAnimationData.h"

#include "support/GameFixture.h"

#include <fstream>

namespace {

class SheepHurtFileTest : public QuickGameFixture {
protected:
    SheepHurtAnimationData read(SheepId id, const std::string& xml)
    {
        // Launches once per test, so that a test can read several files in the same game.
        if (!isRunning())
            launch();
        std::ofstream(dataFolder() / "sample.xml") << xml;
        return {id, "sample"};
    }
};

constexpr const char* SAMPLE = R"(<animation name="marks" scale="0.5">
  <l name="torso" flashName="body">
    <d name="hurts/P" x="12.05" y="-3" r="1e3" sX="2" sY="0.5" anchorX="0.1" anchorY="0.25" layer="layer*2" rating="2"/>
    <d isBlank="true"/>
    <d name="Q" layer="a*2*3"/>
    <d name="a/b/R"/>
  </l>
  <l name="skull" flashName="head"><d name="S"/></l>
</animation>)";

} // namespace

TEST_F(SheepHurtFileTest, ReadsClipsFromTheBottomUp)
{
    const SheepHurtAnimationData data = read(SheepIds::Bear, SAMPLE);
    EXPECT_EQ(data.name, "marks");
    EXPECT_EQ(data.scale, 0.5f);
    ASSERT_EQ(data.layers.size(), 2u);

    const SheepHurtLayerData& body = data.layers[0];
    // Q and R stand below the blank frame in the sample, which makes two clips behind; P stands
    // above it.
    EXPECT_EQ(body.behindCount, 2);
    ASSERT_EQ(body.clips.size(), 3u);
    // The last clip in the file comes first, and only the text after the last slash is kept:
    // "a/b/R" gives R.
    EXPECT_EQ(body.clips[0].frameName + body.clips[1].frameName + body.clips[2].frameName, "RQP");
    EXPECT_TRUE(body.clips[0].isSoftDamage() && body.clips[1].isSoftDamage());
    EXPECT_EQ(body.clips[0].rating, 1);

    const SheepHurtClipData& cut = body.clips[2];
    EXPECT_FALSE(cut.isSoftDamage());
    // The exponent is not read, so "1e3" comes out as 1.
    EXPECT_EQ(std::tuple(cut.x, cut.y, cut.r, cut.sX, cut.sY), std::tuple(12.05f, -3.f, 1.f, 2.f, 0.5f));
    // The vertical anchor is flipped: 1 - 0.25 = 0.75.
    EXPECT_EQ(cut.anchor, engine::Vec2(0.1f, 0.75f));
    EXPECT_EQ(std::tuple(cut.rating, cut.groupId, cut.partName), std::tuple(2, 2, "body"));
}

TEST_F(SheepHurtFileTest, ARoundBodyIsReadTwice)
{
    const SheepHurtAnimationData data = read(SheepIds::UsualSheep, SAMPLE);
    // The sample has two layers; the body layer comes twice here, and its second reading carries
    // pass 1.
    ASSERT_EQ(data.layers.size(), 3u);
    EXPECT_EQ(data.layers[1].partName, "body");
    EXPECT_EQ(data.layers[1].clips[1].groupId, 11);
    EXPECT_EQ(data.layers[1].clips[1].pass, 1);
}

TEST_F(SheepHurtFileTest, ABrokenOrMissingFileGivesNoHurts)
{
    EXPECT_TRUE(read(SheepIds::Pig, "<animation name='x'><l").layers.empty());

    diagnostics.allowMissingAsset("absent");
    const SheepHurtAnimationData missing(SheepIds::Pig, "absent");
    EXPECT_TRUE(missing.layers.empty() && missing.name.empty());
    EXPECT_EQ(missing.scale, 0.f);
}
