/*
 * Walks through the tabs of the scores screen and checks titles, rows and pictures against the
 * friends of the fixture. The tests enter from the main menu, tap buttons by their image or text
 * and leave time for the answers before they read the screen. One of them holds the service back
 * to get two requests under way at once. The screen sizes for the parameterised tests are also set
 * here.
 */
#include "display/gui/scores/ScoresMenu.h"
#include "CrowdedFixture.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// The row of the scores table that holds the name, shown or not.
const engine::Node* rowNamed(const engine::Node& root, std::string_view name)
{
    for (const engine::Ref<engine::Node>& child : root.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (label && label->getText() == name)
            return &root;
        if (const engine::Node* row = rowNamed(*child, name))
            return row;
    }
    return nullptr;
}

} // namespace

// This serves the parameterised tests of the other files as well, because they share the suite
// name. The width names each case and its pictures, so two sizes must not have the same width.
INSTANTIATE_TEST_SUITE_P(Screens, AtEachSizeTest,
                         Values(engine::PixelSize{640, 960}, engine::PixelSize{720, 1560}, engine::PixelSize{480, 640}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_P(AtEachSizeTest, TheScoresScreenShowsEachTabsTable)
{
    boot();
    runFor(2);
    MainMenu::instance->loadScoresCallback();
    runFor(1);
    EXPECT_TRUE(showsText("Invite your friends to compete with them!"));
    picture("scores-empty");

    tapFrame("login facebook0001.png");
    runOnline(0.5f);
    tapFrame("button score friends.png");
    runOnline(1.2f);
    EXPECT_TRUE(showsText("Daily\nfriends scores"));
    // The cut counts characters, not bytes: these 25 take 49 bytes in UTF-8.
    EXPECT_TRUE(showsText("Александра Константинопол")) << "cut to 25 characters";
    EXPECT_FALSE(showsFrame("facebook_undefined.png")) << "the pictures have arrived since the table was drawn";
    // The player is thirteenth: the row stands in its place, below the ten that the paper shows.
    EXPECT_THAT(shownTexts(), AllOf(IsSupersetOf({"Gus", "Hana", "10"}), Not(Contains("Robin"))));
    const engine::Node* tenth = findText("Hana")->getParent();
    const engine::Node* thirteenth = rowNamed(*ScoresMenu::instance, "Robin");
    ASSERT_NE(thirteenth, nullptr);
    EXPECT_FALSE(thirteenth->isVisible());
    // Rows are 47 apart, so thirteenth place lies 3 * 47 = 141 below the tenth.
    EXPECT_FLOAT_EQ(tenth->getPositionY() - thirteenth->getPositionY(), 3 * 47);
    picture("scores-friends");

    tapText("All scores");
    tapFrame("button score local.png");
    runOnline(1.2f);
    // Friend 1 with 123456 is from the United Kingdom, friend 2 with 2480 from Peru, so the second
    // score would betray a table that is not limited to the country.
    EXPECT_THAT(shownTexts(), AllOf(IsSupersetOf({"Overall scores\n(United Kingdom)", "Daily scores", "123456"}),
                                    Not(Contains("2480"))));
    picture("scores-local");

    tapFrame("Button menue.png");
    EXPECT_TRUE(MainMenu::instance->getIsActive());
}

using ScoresMenuTest = CrowdedFixture;

TEST_F(ScoresMenuTest, TheCountryTabOfAPlayerWhoseCountryIsUnknownNamesNone)
{
    host.java.countryCode = "";
    boot();
    logIn();
    MainMenu::instance->loadScoresCallback();
    runOnline(1);
    tapText("All scores");
    tapFrame("button score local.png");
    runOnline(1.2f);
    EXPECT_TRUE(showsText("Overall scores\nlocal scores"));
}

TEST_F(ScoresMenuTest, OnlyTheNewestRequestsAnswerIsDrawn)
{
    boot();
    logIn();
    MainMenu::instance->loadScoresCallback();
    runOnline(1);
    // Opening the screen has already logged parsed scores, and these would spoil the count below.
    diagnostics.clearLog();

    slowDownService();
    // The second tap comes while the first request is still unanswered, so both answers arrive
    // later.
    tapFrame("button score world.png");
    tapFrame("button score local.png");
    runFor(1);
    EXPECT_TRUE(showsFrame("score loading.png"));
    screenshot("scores-waiting");

    service.behave(StandInService::Behaviour::Normal);
    runOnline(1);
    EXPECT_EQ(diagnostics.countLogged("scores parsed!"), 1);
    // Chidi is from the United Kingdom and Dagný from Peru, so the table drawn is that of the
    // second tap.
    EXPECT_THAT(shownTexts(), AllOf(Contains("Chidi"), Not(Contains("Dagný"))));
    EXPECT_FALSE(showsFrame("score loading.png"));
}
