/*
 * Opens the friends panel from the main menu and reads its cells back from the node tree. One test
 * logs in against a filled service and checks order, bonus labels and online icons; the other
 * never logs in and checks what taps and drags do. Both take cells from a helper that sorts them
 * by height, so an index means a place on the screen.
 */
#include "display/gui/friends/FriendsMenu.h"
#include "CrowdedFixture.h"
#include "display/gui/MenuManager.h"
#include "display/gui/friends/FriendIcon.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "support/NodeSearch.h"

#include <gmock/gmock.h>

namespace {

FriendsMenu& panel()
{
    return *MenuManager::instance->friendsMenu;
}

std::vector<FriendIcon*> shownCells()
{
    std::vector<FriendIcon*> cells = NodeSearch::ofType<FriendIcon>(panel());
    // A greater y is higher up, so the descending sort puts the top cell at index 0.
    std::ranges::sort(cells, std::greater(), &FriendIcon::getPositionY);
    return cells;
}

} // namespace

TEST_P(AtEachSizeTest, TheFriendsPanelListsThoseOnlineAndGenerousFirst)
{
    setConfig("BOTS.bot_info", R"([{"avatar": "bot avatar1.png", "name": "Fern", "endScoreAmount": 1,
        "startScoreRange": {"min": 1, "max": 1}, "endScoreRange": {"min": 1, "max": 1}}])");
    service.edit([](ServiceModel& model) {
        model.bonuses = {
            {PLAYER, "9", PLAYER, 10}, {PLAYER, "9", PLAYER, 5}, {PLAYER, "6", PLAYER, 5}, {PLAYER, "1", PLAYER, 10}};
    });
    boot();
    logIn();
    runOnline(1.5f);
    MainMenu::instance->onFriendsButtonPress();
    runOnline(0.6f);
    picture("friends");

    const std::vector<FriendIcon*> cells = shownCells();
    ASSERT_GE(cells.size(), 6u);
    // Friend 9 gave 10 and 5, shown as one +15%. Friends 3, 6, 9 and 12 are online (i % 3 == 2),
    // so friend 1 with +10% still comes after friend 6 with +5%.
    const std::array<std::vector<std::string>, 6> bonuses{{{}, {"+15%"}, {"+5%"}, {}, {}, {"+10%"}}};
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        EXPECT_EQ(NodeSearch::texts(*cells[i]), bonuses[i]) << i;
        EXPECT_EQ(NodeSearch::withFrame(*cells[i], "online_icon.png").empty(), i == 5) << i;
    }

    // A hard fling ends with the last cell on the screen and the panel still behind it.
    for (int i = 0; i < 6; ++i) {
        swipe({70, 200}, {70, 800});
        runFor(0.5f);
    }
    EXPECT_NEAR(shownCells().back()->convertToWorldSpace({}).y, 78, 1);
    picture("friends-end");
}

using FriendsMenuTest = GameFixture;

TEST_F(FriendsMenuTest, ATapInvitesADragScrollsAndTheHintShowsOnce)
{
    presetExperiencedPlayer();
    boot();
    runFor(2);
    MainMenu::instance->onFriendsButtonPress();
    runFor(0.6f);
    EXPECT_TRUE(showsText("Tap to invite\nfriend"));
    screenshot("friends-hint");

    // Both drags start on this cell: 20 units count as a scroll, 10 still as a tap, which asks for
    // a login.
    const engine::Vec2 invite = shownCells()[5]->convertToWorldSpace({});
    swipe(invite, invite + engine::Vec2{0, 20}, 30);
    EXPECT_EQ(host.social.loginRequests, 0);
    swipe(invite, invite + engine::Vec2{0, 10}, 30);
    EXPECT_EQ(host.social.loginRequests, 1);

    // Kept for its address: the reopened panel must show the same cell object on top.
    const FriendIcon* first = shownCells().front();
    pressBack();
    ASSERT_TRUE(runUntil([] { return !panel().getIsActive(); }, 1));

    MainMenu::instance->onFriendsButtonPress();
    runFor(0.6f);
    EXPECT_FALSE(showsText("Tap to invite\nfriend"));
    EXPECT_EQ(shownCells().front(), first);
    tap({400, 400});
    EXPECT_TRUE(runUntil([] { return !panel().getIsActive(); }, 1));
}
