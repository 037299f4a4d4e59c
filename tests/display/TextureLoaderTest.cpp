/*
 * Follows the recolouring of the atlases from the preset in the configuration to the pixels, the
 * memory and the loading screen. AppScene::changeColors() begins a load that goes on over several
 * frames and either keeps the season or moves to another one. reload() runs such a load to its
 * end, while beginSeasonChange() stops in the first frame of one that changes the season, so that
 * a test can watch the rest. TextureLoader keeps its counters and its last preset in statics,
 * which the tests read directly. The last tests look at the same load from outside, as pictures of
 * the loading screens.
 */
#include "display/TextureLoader.h"

#include "AppScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/loading/LoadingMenu.h"
#include "display/gui/loading/ShareLoadingMenu.h"
#include "engine/core/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/DrawCount.h"
#include "support/GameFixture.h"
#include "upgrade/SaveManager.h"

using namespace engine;

namespace {

class TextureLoaderTest : public GameFixture {
protected:
    /// Gives every season this one preset.
    void setOnlyPreset(const std::string& layers)
    {
        // The caller passes the members of a JSON object without its braces. All four seasons get
        // the same list, so it does not matter which one is drawn.
        const std::string season = R"([{"name": "test", )" + layers + "}]";
        setConfig("COLORS.presets", "[" + season + "," + season + "," + season + "," + season + "]");
    }

    void reload()
    {
        // The load only begins here. Frames have to pass before the new atlases can be looked at.
        AppScene::instance->changeColors();
        ASSERT_TRUE(runUntil([] { return !AppScene::instance->isLoading(); }));
    }

    /// Reloads until a load begins that changes the season, and returns in its first frame.
    void beginSeasonChange()
    {
        // A load shows its season after one frame. One that keeps the old season gets a second
        // frame before the next is asked for, and after 50 attempts the test fails instead of
        // hanging. The caller receives a load still in progress and has to run it to its end
        // itself.
        const Season before = AppScene::instance->getSeason();
        for (int reloads = 0; reloads < 50; ++reloads) {
            AppScene::instance->changeColors();
            step();
            if (AppScene::instance->getSeason() != before)
                return;
            step();
        }
        FAIL() << "the season never changed";
    }

    static Image sourceOf(const std::string& plistFile)
    {
        Image image = Image::decode(files().read(SpriteFrameCache::textureFileOf(plistFile)).value()).value();
        // The rendered atlases hold premultiplied colours, so the decoded file has to be brought
        // to the same form before its pixels can be compared.
        image.premultiplyAlpha();
        return image;
    }

    /// The largest difference in any channel between a recoloured atlas and what `expected` makes of its source.
    static int errorOf(const std::string& plistFile, const std::function<Color(Color)>& expected)
    {
        const Image source = sourceOf(plistFile);
        const Image result = textures().find(plistFile)->readImage();
        int error = 0;
        // Pixels are paired by index, which relies on the rendered atlas having the size and row
        // order of its source.
        for (std::size_t i = 0; i < source.pixels().size(); ++i) {
            const Color a = expected(source.pixels()[i]);
            const Color b = result.pixels()[i];
            error =
                std::max({error, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
        return error;
    }
};

TEST_F(TextureLoaderTest, EachAtlasIsRecolouredAsItsOwnLayerOfThePresetSays)
{
    windowSize = {320, 480};
    // The game layer loses its saturation, the main layer is present but changes nothing, and both
    // gradient layers are absent. That covers the three ways in which a layer can be given.
    setOnlyPreset(R"("game": {"master": [0, 0, -100]}, "main": {})");
    boot();
    const auto unchanged = [](Color color) { return color; };
    const auto grey = [](Color color) {
        // Grey without saturation is the mean of the highest and the lowest channel, not of all
        // three: {200, 100, 0} gives 100. The coverage is kept.
        const auto [low, high] = std::minmax({color.r, color.g, color.b});
        const auto lightness = static_cast<std::uint8_t>((low + high) / 2);
        return Color{lightness, lightness, lightness, color.a};
    };

    ASSERT_EQ(AppScene::instance->getSeason(), Season::Usual) << "a first start always is";
    EXPECT_LE(errorOf("Sprites_Game4.plist", grey), 1);
    // Shows that the source is colourful enough for the check above to mean something: an atlas
    // left as it was would be off by more than 20.
    EXPECT_GT(errorOf("Sprites_Game4.plist", unchanged), 20);
    EXPECT_EQ(errorOf("Sprites_Menu4.plist", unchanged), 0);
    EXPECT_EQ(textures().find("Sprites_GradientGame4.plist"), nullptr) << "a layer that is left out is not rendered";
    EXPECT_EQ(textures().find(SpriteFrameCache::textureFileOf("Sprites_Game4.plist")), nullptr)
        << "the source is freed";
}

TEST_F(TextureLoaderTest, TheSeasonHoldsForThreeLoadsAndAChangeReplacesTheAtlases)
{
    boot();
    const LoadingMenu& loading = *MenuManager::instance->loadingMenu;
    // The load at the start and these two make three with the same season. sameZoneCount counts
    // just the repeats, so it reads 1 and then 2.
    for (int reloads = 1; reloads <= 2; ++reloads) {
        reload();
        EXPECT_EQ(TextureLoader::sameZoneCount, reloads);
        EXPECT_EQ(loading.getShowCount(), reloads) << "every later load shows the loading screen";
        EXPECT_EQ(SaveManager::instance->getInt("menuLoadingMenuLaunches"), reloads);
        EXPECT_FALSE(loading.getIsActive());
    }

    beginSeasonChange();
    // Menus are built again when a season change ends. The count is therefore read while the load
    // still runs, and compared afterwards through MenuManager and not through the reference taken
    // earlier; it must have been carried over.
    const int shows = loading.getShowCount();
    ASSERT_TRUE(runUntil([] { return !AppScene::instance->isLoading(); }));
    EXPECT_GE(shows, 3);
    EXPECT_EQ(MenuManager::instance->loadingMenu->getShowCount(), shows);
    EXPECT_FALSE(MenuManager::instance->loadingMenu->getIsActive());
    // The first season is the usual one, whose atlases end in 4. Seasons are counted from 0 and
    // file names from 1, hence the + 1 below.
    EXPECT_FALSE(spriteFrames().hasAtlas("Sprites_Game4.plist"));
    EXPECT_TRUE(spriteFrames().hasAtlas("Sprites_Game" +
                                        std::to_string(seasonIndex(AppScene::instance->getSeason()) + 1) + ".plist"));
    EXPECT_LE(TextureLoader::getActiveTextureCount(), 4);
}

TEST_F(TextureLoaderTest, ALoadThatKeepsItsAtlasesStillDrawsTheirOrder)
{
    boot();
    // Three draws shuffle the four atlases; the first reload keeps the season without a draw.
    EXPECT_EQ(integerDrawsTakenBy([] { EXPECT_TRUE(TextureLoader::create()->isComplete()); }), 3);
    // Shows that the load took the path that keeps the season. It is complete as soon as it is
    // created, yet its draws must still happen, or every later number from the same generator
    // would move.
    EXPECT_EQ(TextureLoader::sameZoneCount, 1);
}

TEST_F(TextureLoaderTest, TheBarCountsALoadAndARecolouringForEachAtlas)
{
    struct Case {
        const char* layers;
        float lastProgress;
    };
    // The bar has eight parts, a load and a recolouring for each of four atlases. With two layers
    // it ends at (4 + 2) / 8 = 0.75, and with colouring switched off at 4 / 8 = 0.5, so it need
    // not reach 1.
    for (const auto& [layers, lastProgress] :
         {Case{R"("main": {}, "main_gradient": {}, "game": {}, "game_gradient": {})", 1.f},
          Case{R"("main": {}, "game": {})", 0.75f}, Case{R"("color": false, "main": {})", 0.5f}}) {
        setOnlyPreset(layers);
        // The game boots for the first case and stays up for the others, which get their layers
        // from a configuration changed while it runs.
        if (!isRunning())
            boot();
        std::vector<float> progress;
        beginSeasonChange();
        ASSERT_TRUE(runUntil([&] {
            const float now = MenuManager::instance->loadingMenu->getProgress();
            // Only changes are recorded, so the list holds the steps of the bar and its last entry
            // is the value at which the load ended.
            if (progress.empty() || progress.back() != now)
                progress.push_back(now);
            return !AppScene::instance->isLoading();
        }));
        EXPECT_EQ(progress.back(), lastProgress) << layers;
        EXPECT_TRUE(std::ranges::is_sorted(progress)) << layers;
    }
}

TEST_F(TextureLoaderTest, ASeasonChangeLetsGoOfTheOldAtlasesBeforeItLoadsTheNew)
{
    boot();
    beginSeasonChange();
    // The highest use in any frame of the load. If old and new atlases were held together, it
    // would be near twice the final amount.
    std::size_t most = 0;
    ASSERT_TRUE(runUntil([&] {
        most = std::max(most, Texture::getTotalBytes());
        return !AppScene::instance->isLoading();
    }));

    // Loading an atlas takes one band of its width more than it keeps.
    int widest = 0;
    for (const char* name : {"Sprites_Menu", "Sprites_GradientMenu", "Sprites_Game", "Sprites_GradientGame"}) {
        const std::string plistFile =
            name + std::to_string(seasonIndex(AppScene::instance->getSeason()) + 1) + ".plist";
        // A layer missing from the preset has no atlas, so a name that is not found is passed
        // over. The check below makes sure that at least one was there.
        if (const Texture* atlas = textures().find(plistFile))
            widest = std::max(widest, atlas->getPixelSize().width);
    }
    ASSERT_GT(widest, 0);
    // The band is 128 rows high. For an atlas 2048 pixels wide, at four bytes a pixel, that allows
    // 2048 * 128 * 4 = 1 MiB above what remains in the end.
    EXPECT_LE(most, Texture::getTotalBytes() + static_cast<std::size_t>(widest) * 128 * sizeof(Color));
    // The order has to match seasonIndex(), which picks the word.
    constexpr std::array<const char*, SEASON_COUNT> WORDS{"egypt", "winter", "forest", "usual"};
    EXPECT_TRUE(showsFrame("menu " + std::string(WORDS[seasonIndex(AppScene::instance->getSeason())]) + " sky.png"))
        << "the main menu is built again in the new season";
}

TEST_F(TextureLoaderTest, AConfigurationWithFewerPresetsMayArriveInTheMiddleOfALoad)
{
    windowSize = {320, 480};
    boot();
    // Repeats until a load has picked a preset other than the first, and leaves the loop with that
    // load still running. Such an index no longer exists once the configuration has a single
    // preset for each season.
    do {
        reload();
        beginSeasonChange();
    } while (TextureLoader::currentPreset == 0 && runUntil([] { return !AppScene::instance->isLoading(); }));
    // Copied as a string, since the configuration that the preset came from is about to be
    // replaced.
    const std::string chosen = TextureLoader::lastPreset->name;

    step(5);
    setOnlyPreset(R"("color": false)");
    ASSERT_TRUE(runUntil([] { return !AppScene::instance->isLoading(); }));
    // The first load after a change keeps the season, and so has to keep the chosen preset too,
    // although the new configuration no longer has it.
    reload();
    EXPECT_EQ(TextureLoader::lastPreset->name, chosen);
}

class LoadingScreensTest : public TextureLoaderTest, public testing::WithParamInterface<PixelSize> {
protected:
    // The width goes into the name so that the pictures of the three screens do not overwrite each
    // other.
    Image shoot(const std::string& name) { return screenshot(name + "-" + std::to_string(windowSize.width)); }

    /// How much of the screen's width the bar fills.
    float barWidth(const Image& picture) const
    {
        // The bar's row lies 74 units above the bottom of a screen 640 units wide, and rows count
        // from the top. At 720x1560 that is 1560 - 83 = 1477. A pixel of the row counts as filled
        // when its red is above 200.
        const int y = windowSize.height - 74 * windowSize.width / 640;
        int lit = 0;
        for (int x = 0; x < windowSize.width; ++x)
            lit += picture.at(x, y).r > 200 ? 1 : 0;
        return static_cast<float>(lit) / static_cast<float>(windowSize.width);
    }
};

TEST_P(LoadingScreensTest, CoverTheScreenAndShowTheProgress)
{
    windowSize = GetParam();
    launch();
    // The splash must still be there after 89 frames and gone after 92.
    step(89);
    EXPECT_TRUE(showsFrame("splash_large.png"));
    shoot("splash");
    step(3);
    EXPECT_FALSE(showsFrame("splash_large.png"));

    beginSeasonChange();
    const Rect background = NodeSearch::boundsOnScreen(*findFrame("Loading back.png"));
    // The doubled centre is the corner opposite the origin. A rectangle that contains both corners
    // covers the whole screen.
    EXPECT_TRUE(background.contains({0, 0}) && background.contains(screenCenter() * 2.f));
    const float tenth = barWidth(shoot("loading-start"));
    // Far beyond the 1 of a finished load, so the picture shows the longest bar there is. The bar
    // at the start of the load must be a tenth of that.
    MenuManager::instance->loadingMenu->setProgress(5.f);
    const float whole = barWidth(shoot("loading-end"));
    EXPECT_GT(whole, 0.8f);
    EXPECT_NEAR(tenth, whole / 10, 0.01f);

    // The back key must not close the loading screen while the load is running.
    pressBack();
    EXPECT_TRUE(showsText("Loading..."));

    // The high order puts the sharing screen above the loading screen, which is still up.
    AppScene::instance->addChild(ShareLoadingMenu::create(), 10'000'000);
    shoot("sharing");
}

// The width alone names each case, so two screens of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreensTest,
                         testing::Values(PixelSize{640, 960}, PixelSize{720, 1560}, PixelSize{480, 640}),
                         [](const auto& each) { return std::to_string(each.param.width); });

} // namespace
