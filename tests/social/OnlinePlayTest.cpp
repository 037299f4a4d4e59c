#include "BuildSettings.h"
#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/popups/AwardMenu.h"
#include "display/gui/result/ResultLeaderboard.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "social/SocialManager.h"
#include "support/LoopbackServer.h"
#include "support/OnlineFixture.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

#include <gmock/gmock.h>

using namespace testing;
using Behaviour = StandInService::Behaviour;

namespace {

const std::string PLAYER = StandInService::PLAYER_ID;

SocialManager& social()
{
    return *SocialManager::instance;
}

// Matches one stored bonus. realSender is PLAYER even where the sender is a friend, because the
// player who answers a notification files the bonuses for both directions.
Matcher<ServiceModel::Bonus> grant(const std::string& sender, const std::string& receiver, int percent)
{
    using Bonus = ServiceModel::Bonus;
    return AllOf(Field(&Bonus::sender, sender), Field(&Bonus::receiver, receiver), Field(&Bonus::percent, percent),
                 Field(&Bonus::realSender, PLAYER));
}

} // namespace

using OnlinePlayTest = OnlineFixture;

TEST_F(OnlinePlayTest, FromTheFirstLoginToABonusedScoreEveryEndpointIsUsed)
{
    // The characters & and = would split a query string, and the other scripts need several bytes
    // per letter, so these names arrive intact only if they are escaped properly.
    service.editNetwork([](StandInService::Network& network) {
        network.playerName = "Робин & 羊=Wood";
        network.playerFirstName = "R&b=Я";
    });
    // The two scores frame the run played later: its 23 points pass Ben's 22 but not Ada's 300,
    // which puts the player second.
    service.addFriend("2", {.name = "Ada", .country = "United Kingdom", .best = 300, .online = true});
    service.addFriend("3", {.name = "Ben", .country = "United Kingdom", .best = 22});
    presetExperiencedPlayer(7);
    boot();

    // The login, the registration and its award.
    logIn();
    EXPECT_EQ(playerOnService().name, "Робин&羊=Wood") << "as the login form would have taken it";
    EXPECT_EQ(playerOnService().login, "R&b=Я");
    EXPECT_EQ(playerOnService().country, "United Kingdom");
    EXPECT_EQ(host.analytics.count("Register"), 1);
    EXPECT_TRUE(runOnlineUntil([&] { return showsText("You got bonus items for Facebook Login!"); }, 2));
    runOnline(1);
    pressBack();
    ASSERT_TRUE(runOnlineUntil([] { return !MenuManager::instance->awardMenu->getIsActive(); }));

    // Friends, and notifications of which one is liked and one disliked.
    EXPECT_THAT(social().getFriends(),
                ElementsAre(FieldsAre("2", "Ada", 300, true, false), FieldsAre("3", "Ben", 22, false, false)));
    // The pushed record reads as receiver, sender, type, new score and beaten score: the friend's
    // 22 has passed the player's 9. The main menu is shown anew so that the game asks for it.
    for (const auto& [sender, button] : {std::pair{"2", "Like0001.png"}, std::pair{"3", "dislike0001.png"}}) {
        service.edit([from = sender](ServiceModel& model) { model.notifications.push_back({PLAYER, from, 1, 22, 9}); });
        revisitMainMenu();
        runOnline(2);
        tapFrame(button);
        runOnline(1);
    }
    // The player's own picture came first; the overlay has asked for the friends' since.
    for (const std::string& id : {std::string("2"), std::string("3"), PLAYER})
        EXPECT_TRUE(exists(dataFolder() / ("large_" + id + "_avatar.jpg"))) << id;
    EXPECT_THAT(service.model().notifications, IsEmpty());
    // A like gives 5 percent to both sides. A dislike gives the player 10 and the friend 0. The
    // player's own share is therefore 5 + 10 = 15, as the total below expects.
    EXPECT_THAT(service.model().bonuses, UnorderedElementsAre(grant("2", PLAYER, 5), grant(PLAYER, "2", 5),
                                                              grant("3", PLAYER, 10), grant(PLAYER, "3", 0)));
    // Both answers count here, the dislike included.
    EXPECT_EQ(SaveManager::instance->getInt("likes"), 2);
    EXPECT_EQ(social().getTotalBonus(), 15);

    // The bonus lifts 20 past Ben's 22; he is told, and the boards and the country position follow.
    playRun(20);
    ASSERT_TRUE(runOnlineUntil([] { return ResultLeaderboard::instance != nullptr; }));
    // 20 points with a bonus of 15 percent make 23.
    EXPECT_EQ(playerOnService().best, 23);
    EXPECT_EQ(ResultLeaderboard::instance->getPlayerPosition(), 2);
    EXPECT_THAT(service.model().notifications, ElementsAre(FieldsAre("3", PLAYER, 1, 23, 22)));
    EXPECT_EQ(SaveManager::instance->getInt("beats"), 1);
    EXPECT_TRUE(runOnlineUntil(
        [&] { return showsText("You achieved position 2 in your country's leaderboard (United Kingdom)!"); }));
    EXPECT_EQ(playerOnService().coins, UpgradeManager::instance->getExp());

    // These are distinct endpoints, as many as WebProtocolTest.cpp builds addresses for. One that
    // is added to the game has to be reached by this run as well.
    EXPECT_THAT(service.model().servedEndpoints, SizeIs(15));
    EXPECT_FALSE(diagnostics.hasLogged(BuildSettings::REQUEST_SALT));
}

TEST_F(OnlinePlayTest, AReturningPlayerGetsTheirNameAndTheLargerOfEachBalance)
{
    // The larger value wins for each balance on its own: 12 coins from the save against 5, but 900
    // crystals and 7 tokens from the record.
    service.edit([](ServiceModel& model) {
        model.players[PLAYER] = {.login = "Shepherd", .coins = 5, .crystals = 900, .tokens = 7};
    });
    presetSaved("money", 12);
    boot();
    step();

    // A purchase while the record is on its way must not overwrite it.
    slowDownService();
    social().loginOnFacebook();
    // The login is complete as soon as the profile is in, while the slow service still holds back
    // the player's record. The loop stops in exactly that gap, and the token is added there.
    while (!social().isFacebookLogged())
        step();
    UpgradeManager::instance->addTokens(1);
    service.behave(Behaviour::Normal);
    runOnline(0.5f);

    // A player whom the service already knows gets no registration award.
    EXPECT_FALSE(MenuManager::instance->awardMenu->getIsActive());
    EXPECT_EQ(playerOnService().login, "Shepherd");
    EXPECT_EQ(playerOnService().crystals, 900);
    EXPECT_EQ(playerOnService().coins, 12);
    // After a restart the values come from the save, which shows that the merged balances were
    // stored and not just held in memory.
    restart();
    EXPECT_EQ(social().getEnteredLogin(), "Shepherd");
    EXPECT_EQ(UpgradeManager::instance->getExp(), 12);
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 900);
    EXPECT_EQ(UpgradeManager::instance->getTokens(), 7);
}

TEST_F(OnlinePlayTest, WhatTheServiceCannotTellIsNotOverwritten)
{
    service.edit([](ServiceModel& model) {
        model.players[PLAYER] = {.login = "Shepherd", .coins = 5000, .crystals = 900, .tokens = 70};
        // Registration still works while both questions about the existing player fail. The game
        // then cannot know that "Shepherd" or the larger balances exist, so it must send neither
        // its own name "Ewe" nor its own balances.
        model.failingEndpoints = {"get_login", "get_player_info"};
    });
    presetSaved("enteredLogin", "Ewe");
    boot();
    logIn();
    UpgradeManager::instance->addTokens(1);
    runOnline(1);
    EXPECT_TRUE(service.model().servedEndpoints.contains("register"));

    EXPECT_EQ(playerOnService().login, "Shepherd");
    EXPECT_EQ(playerOnService().coins, 5000);
    EXPECT_EQ(playerOnService().crystals, 900);
    EXPECT_EQ(playerOnService().tokens, 70);

    // Once the record can be had, the next report asks for it and then goes out.
    service.edit([](ServiceModel& model) { model.failingEndpoints.clear(); });
    UpgradeManager::instance->addTokens(1);
    runOnline(1);
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), 900);
    // The two sides are compared with each other, since the sum depends on the tokens added on the
    // way. Equal values mean that the report went out after the merge.
    EXPECT_EQ(playerOnService().tokens, UpgradeManager::instance->getTokens());
    EXPECT_EQ(playerOnService().coins, UpgradeManager::instance->getExp());
}

TEST_F(OnlinePlayTest, ARedirectToAnotherHostIsNotFollowed)
{
    LoopbackServer impostor;
    // The answers have the form of real ones, so following the redirect would show in the
    // balances. The request itself must not go out either, because it carries the player's data.
    impostor.answer("/service/get_player_info", "999999*999999*999999*0");
    impostor.answer("/service/register", "1");
    service.redirectTo(impostor.address());
    boot();
    logIn();
    UpgradeManager::instance->addTokens(1);
    runOnline(1);

    EXPECT_THAT(impostor.requests(), IsEmpty());
    EXPECT_NE(UpgradeManager::instance->getCrystalls(), 999999);
    EXPECT_TRUE(diagnostics.hasLogged("a redirect to another site"));
}

TEST_F(OnlinePlayTest, AProfileNameReachesTheServiceAsTheLoginFormWouldHaveTakenIt)
{
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the b would become part of \x07.
    std::string name = "Ro\x07"
                       "b\ni\tn*|#\xFF";
    for (int i = 0; i < 132; ++i)
        name += "羊";
    name += "d";
    // 12 bytes at the start, 132 characters of 3 bytes and the final d: 12 + 396 + 1 = 409.
    ASSERT_EQ(name.size(), 409);
    service.editNetwork([&](StandInService::Network& network) { network.playerName = network.playerFirstName = name; });
    boot();
    logIn();
    runOnline(0.5f);

    std::string cleaned = "Robin";
    // The limit is 256 bytes. "Robin" takes 5 and 83 characters take 249, together 254; one more
    // would reach 257, and a character is not cut in two.
    for (int i = 0; i < 83; ++i)
        cleaned += "羊";
    EXPECT_EQ(playerOnService().name, cleaned);
    EXPECT_EQ(playerOnService().login, cleaned);
}

TEST_F(OnlinePlayTest, WhoIsOnlineIsAskedOnceAMinute)
{
    service.addFriend("2", {});
    boot();
    EXPECT_EQ(social().getFriendDataById("2").id, "");
    logIn();
    service.edit([](ServiceModel& model) { model.players["2"].online = true; });

    // The friend comes online after the login. At 50 seconds the old answer still holds; the next
    // 10 complete the minute and bring the new one.
    for (const auto& [seconds, online] : {std::pair{50.f, 0}, std::pair{10.f, 1}}) {
        social().update(seconds);
        waitForNetwork();
        EXPECT_EQ(social().getOnlineFriendsAmount(), online);
    }
}

TEST_F(OnlinePlayTest, ASlowServiceHoldsUpNothingButItsOwnAnswers)
{
    // An empty record is enough to make the player a known one, so no award menu gets in the way
    // of the run.
    service.edit([](ServiceModel& model) { model.players[PLAYER] = {}; });
    boot();
    logIn();
    slowDownService();
    playRun(4);
    // The result board needs the service's answers and stays away. Leaving the result screen must
    // work all the same, and the best score is known locally before the service has it.
    runFor(8);
    EXPECT_EQ(ResultLeaderboard::instance, nullptr);

    ResultMenu::instance->loadMainMenuAfterButtonPress();
    ASSERT_TRUE(runUntil([] { return !ResultMenu::instance; }));
    EXPECT_EQ(social().getBestScore(), 4);

    service.behave(Behaviour::Normal);
    runOnline(1);
    EXPECT_EQ(playerOnService().best, 4);
}

TEST_F(OnlinePlayTest, ARequestThatTimesOutIsAnErrorAndCanBeMadeAgain)
{
    service.edit([](ServiceModel& model) { model.bonuses = {{PLAYER, "2", PLAYER, 10}}; });
    boot();
    logIn();
    slowDownService(std::chrono::milliseconds(200));
    social().updateBonuses();
    waitForNetwork();

    EXPECT_TRUE(diagnostics.hasLogged("SERVER ERROR!!!! bonus update error"));
    // The mark has to be cleared on failure too, or the game would go on taking an update to be
    // under way. The 10 percent loaded at login stay valid.
    EXPECT_FALSE(social().isUpdatingBonuses());
    EXPECT_EQ(social().getTotalBonus(), 10);
}

/// A way in which the service fails, and whether the game asks for notifications again while the main menu stays.
using ReceiveFailure = std::pair<Behaviour, bool>;
class FailedReceiveTest : public OnlineFixture, public WithParamInterface<ReceiveFailure> {};

TEST_P(FailedReceiveTest, OnlyTheServicesErrorPageStopsTheNotificationsUntilTheMenuShowsAgain)
{
    const auto [failure, askedAgain] = GetParam();
    service.edit([](ServiceModel& model) { model.players[PLAYER] = {}; });
    service.addFriend("2", {.name = "Ada"});
    boot();
    logIn();
    runOnline(2);
    service.behave(failure);
    runOnline(1);
    // The notification is filed after the service has recovered, so it can reach the queue only if
    // the game has asked again since the failure.
    service.behave(Behaviour::Normal);
    service.edit([](ServiceModel& model) { model.notifications.push_back({PLAYER, "2", 1, 22, 9}); });
    runOnline(2);

    ASSERT_TRUE(MainMenu::instance->getIsActive());
    EXPECT_THAT(NotificationMenu::instance->friendProvider().queue(), SizeIs(askedAgain ? 1 : 0));
}

// An unreachable service and a page from a proxy count as passing trouble, so the game keeps
// asking. The names are made from numbers because GoogleTest accepts only letters and digits
// there.
INSTANTIATE_TEST_SUITE_P(Each, FailedReceiveTest,
                         Values(ReceiveFailure{Behaviour::Down, true}, ReceiveFailure{Behaviour::ProxyPage, true},
                                ReceiveFailure{Behaviour::ErrorPage, false}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.first)); });

class MisbehavingServiceTest : public OnlineFixture, public WithParamInterface<Behaviour> {};

TEST_P(MisbehavingServiceTest, TheGamePlaysOnAndNoSavedValueIsDamaged)
{
    diagnostics.allowAssertionsIn("WebAnswers.cpp");
    diagnostics.allowAssertionsIn("LeaderboardWindow.cpp");
    // The record is smaller than the crystals and tokens saved below, so the merge at login leaves
    // those at 33 and 4. Only the coins, which have no preset, can rise to the record's 1.
    service.edit([](ServiceModel& model) { model.players[PLAYER] = {.coins = 1, .crystals = 1, .tokens = 1}; });
    service.addFriend("2", {.name = "Ada", .best = 2});
    presetSaved("enteredLogin", "Shepherd");
    presetSaved("crystall", 33);
    presetSaved("tokens", 4);
    presetSaved("best_score", 50);
    boot();
    logIn();

    // First it goes wrong for a registered player, then from the registration on.
    service.behave(GetParam());
    playRun(3);
    EXPECT_TRUE(runOnlineUntil([] { return ResultLeaderboard::instance != nullptr; }));
    EXPECT_FALSE(social().isUpdatingBonuses());
    restart();
    runOnline(1);
    // With answers that are missing or unusable, the scores screen must still stop showing its
    // loading sign.
    MenuManager::instance->show(ScoresMenu::instance);
    runOnline(1);
    EXPECT_FALSE(showsFrame("score loading.png"));

    const SaveManager& save = *SaveManager::instance;
    EXPECT_EQ(save.getString("enteredLogin"), "Shepherd");
    EXPECT_EQ(save.getInt("crystall"), 33);
    EXPECT_EQ(save.getInt("tokens"), 4);
    // One coin can come from the record and up to three from the run of 3.
    EXPECT_THAT(save.getInt("money"), AllOf(Ge(1), Le(4)));
    EXPECT_EQ(save.getInt("best_score"), 50);
    // Ada's best of 2 lies below the run's 3, but without a usable answer from the service no
    // friend may count as beaten.
    EXPECT_EQ(save.getInt("beats"), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, MisbehavingServiceTest,
                         Values(Behaviour::Down, Behaviour::Garbage, Behaviour::Overflow, Behaviour::Truncated,
                                Behaviour::ProxyPage, Behaviour::ErrorPage),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });
