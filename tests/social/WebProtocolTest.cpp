/*
 * Checks the text formats exchanged with the web service, without a server or a running game.
 * Requests are compared as finished addresses, and answers go in as raw text and come out as
 * records. Two rules run through the parsing: a record that is too short is skipped alone, while a
 * number that does not fit rejects the whole answer. The remaining tests cover the cleaning of
 * names and the arithmetic of bonuses.
 */
#include "social/friends/BonusList.h"
#include "social/scores/Ranking.h"
#include "social/web/Fields.h"
#include "social/web/LoginName.h"
#include "social/web/WebAnswers.h"
#include "support/DiagnosticsRecorder.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(WebRequestTest, AddressesAreExactToTheByte)
{
    using namespace WebRequests;
    // Each friend's id is followed by a bar, sent as %7C. Leaderboard and notification requests
    // add the player's own id at the end. A board without the friends filter sends 0, and one with
    // the filter but no friends sends x.
    const Friends friends{{.id = "7"}, {.id = "8"}};
    const SocialNotification beaten{.type = 1, .senderId = "7", .beatenScore = 40};

    // The hash is taken over the raw text, while the address carries the escaped form: A&b=Я is
    // hashed as it stands but sent as A%26b%3D%D0%AF. The order of the hashed values is fixed and
    // can differ from the order in the address, as with tokens and crystals. Character 0 goes out
    // as 1.
    const std::vector<std::pair<WebRequest, std::string>> cases{
        {registerPlayer("1", "A&b=Я", "New Zealand"),
         "register?playerID=1&name=A%26b%3D%D0%AF&country=New%20Zealand&hash=" +
             getHash("RegisterPlayer1A&b=ЯNew Zealand")},
        {getLogin("1"), "get_login?playerID=1"},
        {setLogin("1", "x+y"), "set_login?playerID=1&login=x%2By&hash=" + getHash("SetLogin1x+y")},
        {updatePlayerInfo("1", {.coins = 2, .crystals = 3, .tokens = 4}),
         "update_player_info?playerID=1&coins=2&hash=" + getHash("UpdatePlayerInfo12340") +
             "&tokens=4&crystalls=3&hasAds=0"},
        {getPlayerInfo("1"), "get_player_info?playerId=1"},
        {getFriendsScores("1", friends), "get_friends_scores?playerID=1&friend_list=7%7C8%7C"},
        {getFriendsOnline("1", friends), "get_friends_online?playerID=1&friend_list=7%7C8%7C"},
        {submit("1", 55, 0), "submit?playerID=1&characterID=1&score=55&hash=" + getHash("ScoreSend1551")},
        {getLeaderboard("1", {.daily = true, .friends = true}, "Peru", friends),
         "get_leaderboard?playerID=1&country=0&friend_list=7%7C8%7C1&daily=1"},
        {getLeaderboard("1", {.country = true}, "Peru", friends),
         "get_leaderboard?playerID=1&country=Peru&friend_list=0&daily=0"},
        {getLeaderboard("1", {.country = true, .friends = true}, "", {}),
         "get_leaderboard?playerID=1&country=0&friend_list=x&daily=0"},
        {getCountryPosition("1", "Peru"), "get_country_position?playerID=1&country=Peru"},
        {sendNotifications("1", 55, friends),
         "send_notifications?senderId=1&score=55&hash=" + getHash("SendNotification155") + "&friend_list=7%7C8%7C1"},
        {receiveNotifications("1"), "receive_notifications?receiverId=1"},
        {removeNotification("1", beaten), "remove_notification?receiverId=1&senderId=7&type=1&beatenScore=40&hash=" +
                                              getHash("RemoveNotification71140")},
        {getBonuses("1"), "get_bonuses?playerId=1"},
        {setBonuses("1", "7", "2", 0, 5),
         "set_bonuses?playerId=2&type=0&senderId=7&bonus=5&realSender=1&hash=" + getHash("SubmitBonus20751")},
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(request.url("base"), "base/" + expected);
}

TEST(WebAnswersTest, LeaderboardGroupsAreMergedAndRanked)
{
    DiagnosticsRecorder diagnostics;
    diagnostics.expectAssertion("Assert error!", 2);

    // The hash sign parts two groups, and Ann is in both but may be ranked once. The records "cut"
    // and "x" are too short and drop out, surplus fields are ignored, "oops" reads as a score of
    // 0, and character 0 becomes 1.
    std::vector<ScoreData> list =
        WebAnswers::leaderboard("Ann|10|a|0*Bob|30|b|4|extra*cut|5*#x#Ann|10|a|0|9*Cy|oops|c|2|10");
    Ranking::rankWithoutRepeats(list);

    const auto entry = [](const char* login, int position, int score, int character) {
        return AllOf(Field(&ScoreData::login, login), Field(&ScoreData::position, position),
                     Field(&ScoreData::score, score), Field(&ScoreData::characterId, character));
    };
    EXPECT_THAT(list, ElementsAre(entry("Bob", 1, 30, 4), entry("Ann", 2, 10, 1), entry("Cy", 3, 0, 2)));
    diagnostics.verify();
}

TEST(WebAnswersTest, ANumberThatOverflowsSpoilsTheWholeAnswer)
{
    // One more than a 32-bit int can hold. The readable record for Ann is given up as well, since
    // the answer as a whole is no longer believed.
    const std::string big = "2147483648";
    EXPECT_THAT(WebAnswers::leaderboard("Ann|10|a|1*Bob|" + big + "|b|1"), IsEmpty());
    EXPECT_THAT(WebAnswers::notifications("Ann*0*5*-*a*4#Bob*0*" + big + "*-*b*4"), IsEmpty());
    EXPECT_THAT(WebAnswers::bonuses("p*0*a*5*1*a*Ann*60#p*0*b*5*1*b*Bob*" + big), IsEmpty());
    EXPECT_FALSE(WebAnswers::playerRecord("1*" + big + "*1*0"));
    EXPECT_FALSE(WebAnswers::scoreToAnnounce("true|" + big));

    std::vector<FriendData> friends(2);
    EXPECT_FALSE(WebAnswers::applyFriendScores("5*Ann|" + big + "*Bob", friends));
    // The 5 could be read, yet the friend keeps 0: a rejected answer must not be applied in part.
    EXPECT_EQ(friends[0].score, 0);
}

TEST(WebAnswersTest, ShortRecordsAreSkipped)
{
    EXPECT_THAT(WebAnswers::notifications("Bob*0*5#Ann*1*50*note*a*40"),
                ElementsAre(SocialNotification{1, "a", "Ann", 50, "note", 40, ""}));
    EXPECT_THAT(WebAnswers::bonuses("p*0*a*5*1*a*Ann*60#p*0*b*5"), SizeIs(1));
    // A player record needs four fields, and each number must end where its field ends, so 900
    // followed by markup is refused too.
    EXPECT_FALSE(WebAnswers::playerRecord("1*2*3"));
    EXPECT_FALSE(WebAnswers::playerRecord("900<html>*2*3*0"));
    EXPECT_FALSE(WebAnswers::scoreToAnnounce("true"));
    EXPECT_FALSE(WebAnswers::scoreToAnnounce("false|5"));

    std::vector<FriendData> friends(3);
    // Records match friends by position. The first lacks a name and is skipped, the second gives
    // Bob 7 points, and the third friend has none. In the online list, 01 counts as 1, a 2 does
    // not mean online, and the fourth entry has no friend to go to.
    EXPECT_TRUE(WebAnswers::applyFriendScores("5|7*Bob", friends));
    WebAnswers::applyFriendsOnline("0|01|2|1", friends);
    EXPECT_THAT(friends, ElementsAre(FieldsAre("", "", 0, false, false), FieldsAre("", "Bob", 7, true, false),
                                     FieldsAre("", "", 0, false, false)));
}

TEST(WebAnswersTest, OnlyPlausibleNamesAndIdsAreTaken)
{
    // An angle bracket alone does not rule a name out, but a page of markup does, as do a line
    // break and a UTF-8 character that is cut off.
    for (const char* name : {"*", "Робин & Co <3"})
        EXPECT_TRUE(WebAnswers::isLoginName(name)) << name;
    for (const char* body : {"", "<html>Sign in to the wifi</html>", "two\nlines", "cut \xD0"})
        EXPECT_FALSE(WebAnswers::isLoginName(body)) << body;

    EXPECT_TRUE(Fields::isSafeId("a_B-9"));
    // Ids become part of file names such as the saved avatars, so path characters and dots are
    // refused, as are an empty id and one of 200 characters.
    for (const std::string& id : std::vector<std::string>{"", "../x", "a/b", "a?b", "a.b", "Я", std::string(200, '1')})
        EXPECT_FALSE(Fields::isSafeId(id)) << id;
}

TEST(LoginNameTest, ANameLosesWhatTheLoginFormRefusesAndIsCutOnACharacter)
{
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += text;
        return all;
    };
    // Literals are split after hex escapes so that the next letter is not read as another digit.
    // The limit is 256 bytes, but whole characters are kept: 1 + 85 * 3 is exactly 256, while 2 +
    // 84 * 3 is 254 and one more would pass the limit.
    const std::vector<std::pair<std::string, std::string>> cleaned = {
        {"Жан&=Wood", "Жан&=Wood"},
        {"Ro bin*|#+,.<>!?-/", "Robin"},
        {"a\x07"
         "b\nc\td\x7F"
         "e\u0085f",
         "abcdef"},
        {"a\xFF"
         "b\xC3",
         "ab"},
        {std::string(300, 'a'), std::string(256, 'a')},
        {"a" + repeated("羊", 100), "a" + repeated("羊", 85)},
        {"aa" + repeated("羊", 100), "aa" + repeated("羊", 84)},
    };
    for (const auto& [name, expected] : cleaned)
        EXPECT_EQ(LoginName::clean(name), expected) << name;
    EXPECT_TRUE(LoginName::isClean("Ewe"));
    EXPECT_FALSE(LoginName::isClean("a|b"));
}

TEST(BonusListTest, TheTotalStaysBetweenNothingAndDouble)
{
    const auto total = [](int first, int second) {
        return BonusList({{.percent = first}, {.percent = second}}).total();
    };
    // The total is held between 0 and 100 percent, so 130 becomes 100 and -490 becomes 0. Two
    // values of INT_MAX do not fit into an int when added, so the limit has to hold for them as
    // well.
    EXPECT_EQ(total(5, 10), 15);
    EXPECT_EQ(total(60, 70), 100);
    EXPECT_EQ(total(-500, 10), 0);
    EXPECT_EQ(total(INT_MAX, INT_MAX), 100);
}

TEST(BonusListTest, TheTimeLeftIsThatOfTheNextBonusToEnd)
{
    BonusList list({{.percent = 5, .secondsLeft = 5460.2f}, {.percent = 5, .secondsLeft = 59.5f}});
    EXPECT_EQ(list.shortestTimeLeft(), "0m 59s");
    // This ends the shorter bonus exactly, and it no longer counts for the time left. The other
    // has 5460.2 - 59.5 = 5400.7 seconds, or 1h 30m; the format with hours ends in a space.
    list.age(59.5f);
    EXPECT_EQ(list.shortestTimeLeft(), "1h 30m ");
    list.age(6000);
    EXPECT_EQ(list.shortestTimeLeft(), "");
    // Ageing changes only the times. Both bonuses have run out, but their percentages stay in the
    // total: 5 + 5.
    EXPECT_EQ(list.total(), 10);
}
