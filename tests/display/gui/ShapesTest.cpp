// Where the screens' parts stand in windows of three shapes, so that none leaves the screen or covers a text. On the
// design screen of 640 by 960 units the layouts' own figures hold, overlaps included.

#include "AppScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/Shop.h"
#include "engine/text/Label.h"
#include "support/EconomyFixture.h"
#include "utils/GameUtils.h"
#include "utils/SheepId.h"

using namespace engine;

namespace {

constexpr const char* LOCKED_ITEM = "Buy or play spin\nwheel to unlock!";

class ShapesTest : public EconomyFixture, public testing::WithParamInterface<PixelSize> {
public:
    ShapesTest() { windowSize = GetParam(); }

    [[nodiscard]] static bool isDesignShape() { return GameUtils::isDesignShape(); }

    /// Where a node and its children are drawn, on the screen or not.
    [[nodiscard]] static Rect boxOf(const Node& node) { return node.getWorldCascadeBoundingBox(); }

    [[nodiscard]] static bool overlap(const Rect& a, const Rect& b) { return !a.intersected(b).isEmpty(); }

    /// The frame of the hint bubble that shows this text.
    [[nodiscard]] Rect hintFrame(std::string_view text) const
    {
        const Node* label = findText(text);
        return label ? boxOf(*label->getParent()->getChildren().front()) : Rect{};
    }
};

TEST_P(ShapesTest, TheMenusPromptStaysInSightOfThePotionsHintAndPanel)
{
    presetSaved("potions", "2*0|1*0|1*0|");
    presetExperiencedPlayer(31);
    bootToMenu();
    runFor(1);
    const Node& prompt = *MainMenu::instance->getPrompt();
    const Rect hint = hintFrame("Use potions\nto enchance\nyour characters");
    ASSERT_FALSE(hint.isEmpty());
    EXPECT_TRUE(isDesignShape() || !overlap(hint, boxOf(prompt)));

    openPotions();
    runFor(1);
    // The hints stand in place now. The prompt yields only to what would cover it, and a tall screen has room for it
    // between them.
    const bool promptShown = prompt.getDisplayedOpacity() > 0;
    PotionsMenu& panel = *PotionsMenu::instance;
    std::vector<Node*> covering = NodeSearch::withFrame(panel, "button buy potion.png");
    for (Label* text : NodeSearch::ofType<Label>(panel))
        covering.push_back(text);
    for (const Node* part : covering) {
        const auto* text = dynamic_cast<const Label*>(part);
        EXPECT_TRUE(isDesignShape() || !promptShown || !overlap(NodeSearch::boundsOnScreen(*part), boxOf(prompt)))
            << (text ? text->getText() : "a buy button");
    }
    EXPECT_TRUE(GameUtils::screenFactor <= 1 || promptShown);
    goHome();
    EXPECT_EQ(prompt.getDisplayedOpacity(), 255);
}

TEST_P(ShapesTest, TheLevelBarsPrizeIsWhollyInView)
{
    presetSaved("money", 800);
    presetSaved("levelSaveKey", 20);
    bootToMenu();
    const Rect prize = boxOf(*findFrame("golden chest icon.png"));
    const Rect screen{0, 0, GameUtils::screenWidth, GameUtils::screenHeight};
    EXPECT_TRUE(isDesignShape() || prize.intersected(screen).height == prize.height);
}

TEST_P(ShapesTest, TheChosenCharacterStaysClearOfItsNeighbours)
{
    bootToMenu();
    openShop();
    const std::vector<BaseLineSlot*>& characters = Shop::instance->getSheepLine()->getSlots();
    // The widest: the ram, the bear and the moose with its antlers.
    for (const SheepId chosen : {SheepIds::BlackSheep, SheepIds::Bear, SheepIds::Moose}) {
        choose(LineKind::Sheep, chosen);
        runFor(0.5f);
        for (const SheepId neighbour : {chosen - 1, chosen + 1}) {
            if (neighbour < std::ssize(characters)) {
                EXPECT_FALSE(overlap(boxOf(*characters[chosen]), boxOf(*characters[neighbour])))
                    << chosen << " and " << neighbour;
            }
        }
    }
}

TEST_P(ShapesTest, TheShopsCaptionsLieOnTheCellsThatTheyName)
{
    bootToMenu();
    openShop();
    for (const LineKind kind : {LineKind::Hat, LineKind::Hand}) {
        choose(kind, 3);
        runFor(1);
        const ItemLine& line = *Shop::instance->getItemLine(kind);
        const Rect cell = boxOf(*line.getCurrentItem());
        const Rect caption = boxOf(*NodeSearch::withText(*Shop::instance->getItemLine(kind), LOCKED_ITEM).at(0));
        EXPECT_GE(caption.y, cell.y);
        EXPECT_LE(caption.top(), cell.top());
    }
}

TEST_P(ShapesTest, TheWheelsHintHidesNoMoreOfTheWheelThanOnTheDesignScreen)
{
    // A fifth of the wheel, below a point 150 units under its middle.
    constexpr float DESIGN_REACH = 150;
    presetSaved("tokens", 1);
    bootToMenu();
    openWheel();
    runFor(1);
    const Rect hint = hintFrame("Swipe to launch\nthe Wheel of Fortune");
    ASSERT_FALSE(hint.isEmpty());
    EXPECT_LE(hint.top(), boxOf(*findFrame("prize wheel.png")).center().y - DESIGN_REACH);
    EXPECT_FALSE(overlap(hint, boxOf(*findText("x1"))));
}

TEST_P(ShapesTest, TheAchievementsHomeButtonCoversNoTextOrButtonOfTheList)
{
    // The icons and stars of the cells pass under it as the list scrolls; the cells' texts and buttons stand clear.
    presetSaved("collectables1SaveKey", 200);
    presetSaved("best_score", 85);
    bootToMenu();
    openAchievements();
    runFor(2);
    AchievementMenu& screen = *AchievementMenu::instance;
    const Rect home = boxOf(*NodeSearch::withFrame(screen, "Button menue.png").at(0));
    for (int scroll = 0; scroll < 12; ++scroll) {
        for (const Label* text : NodeSearch::ofType<Label>(screen))
            EXPECT_FALSE(overlap(home, NodeSearch::boundsOnScreen(*text))) << text->getText();
        for (const Node* button : NodeSearch::withFrame(screen, "button collect.png"))
            EXPECT_FALSE(overlap(home, NodeSearch::boundsOnScreen(*button)));
        swipe({320, 300}, {320, 560});
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ShapesTest,
                         testing::Values(PixelSize{640, 960}, PixelSize{720, 1560}, PixelSize{480, 640}),
                         [](const auto& test) { return std::to_string(test.param.width); });

} // namespace
