/*
 * Builds each request as a path and a list of query pairs; url() joins them to the base address,
 * and nothing is sent from here. Requests that change data also carry a hash, which getHash makes
 * from one string: a word for the action, then values in a fixed order. The service has to arrive
 * at the same string, so the words and their order cannot change on this side alone. The query
 * keys are wire names too, and their spelling differs between requests, such as playerID and
 * playerId.
 */
#include "social/web/WebRequest.h"

#include "BuildSettings.h"
#include "utils/SHA512.h"

#include <algorithm>

using std::to_string;

namespace {

// Each id is followed by a bar, the last one too: ids 7 and 9 give "7|9|", and no friends give an
// empty string.
std::string friendIds(const WebRequests::Friends& friends)
{
    std::string ids;
    for (const FriendData& person : friends)
        ids += person.id + '|';
    return ids;
}

// The bar that friendIds leaves at the end separates the player: "7|9|" and player 5 give "7|9|5".
// With no friends the player is left out as well.
std::string friendsAndPlayer(const WebRequests::Friends& friends, const std::string& player)
{
    return friends.empty() ? "x" : friendIds(friends) + player;
}

} // namespace

// The slash is added here, so the base address comes without one at its end.
std::string WebRequest::url(const std::string& baseAddress) const
{
    return baseAddress + '/' + path + '?' + engine::encodeQuery(query);
}

namespace WebRequests {

std::string getHash(const std::string& input)
{
    return sha512(input + std::string(BuildSettings::REQUEST_SALT));
}

// The limit also shuts out "0", which getLeaderboard sends for no country.
bool namesCountry(const std::string& country)
{
    return country.size() >= 2;
}

WebRequest registerPlayer(const std::string& player, const std::string& name, const std::string& country)
{
    const std::string hash = getHash("RegisterPlayer" + player + name + country);
    return {"register", {{"playerID", player}, {"name", name}, {"country", country}, {"hash", hash}}};
}

WebRequest getLogin(const std::string& player)
{
    return {"get_login", {{"playerID", player}}};
}

WebRequest setLogin(const std::string& player, const std::string& login)
{
    return {"set_login", {{"playerID", player}, {"login", login}, {"hash", getHash("SetLogin" + player + login)}}};
}

WebRequest updatePlayerInfo(const std::string& player, const PlayerRecord& record)
{
    const std::string coins = to_string(record.coins);
    const std::string crystals = to_string(record.crystals);
    const std::string tokens = to_string(record.tokens);
    const std::string ads = record.hasAds ? "1" : "0";
    return {"update_player_info",
            {{"playerID", player},
             {"coins", coins},
             {"hash", getHash("UpdatePlayerInfo" + player + coins + crystals + tokens + ads)},
             {"tokens", tokens},
             {"crystalls", crystals},
             {"hasAds", ads}}};
}

WebRequest getPlayerInfo(const std::string& player)
{
    return {"get_player_info", {{"playerId", player}}};
}

// Scores come back by position, so applyFriendScores needs the same list in the same order.
WebRequest getFriendsScores(const std::string& player, const Friends& friends)
{
    return {"get_friends_scores", {{"playerID", player}, {"friend_list", friendIds(friends)}}};
}

WebRequest getFriendsOnline(const std::string& player, const Friends& friends)
{
    return {"get_friends_online", {{"playerID", player}, {"friend_list", friendIds(friends)}}};
}

WebRequest submit(const std::string& player, int score, int character)
{
    // Raised to at least 1 before hashing, so that the signed and the sent id are the same text.
    const std::string characterId = to_string(std::max(character, 1));
    return {"submit",
            {{"playerID", player},
             {"characterID", characterId},
             {"score", to_string(score)},
             {"hash", getHash("ScoreSend" + player + to_string(score) + characterId)}}};
}

WebRequest getLeaderboard(const std::string& player, BoardChoice board, const std::string& country,
                          const Friends& friends)
{
    // friend_list is "0" when the board is not limited to friends, but "x" when it is and there
    // are none. A country that fails namesCountry is sent as "0", as if no country had been
    // chosen.
    return {"get_leaderboard",
            {{"playerID", player},
             {"country", board.country && namesCountry(country) ? country : "0"},
             {"friend_list", board.friends ? friendsAndPlayer(friends, player) : "0"},
             {"daily", board.daily ? "1" : "0"}}};
}

WebRequest getCountryPosition(const std::string& player, const std::string& country)
{
    return {"get_country_position", {{"playerID", player}, {"country", country}}};
}

WebRequest sendNotifications(const std::string& player, int score, const Friends& friends)
{
    return {"send_notifications",
            {{"senderId", player},
             {"score", to_string(score)},
             {"hash", getHash("SendNotification" + player + to_string(score))},
             {"friend_list", friendsAndPlayer(friends, player)}}};
}

WebRequest receiveNotifications(const std::string& player)
{
    return {"receive_notifications", {{"receiverId", player}}};
}

WebRequest removeNotification(const std::string& player, const SocialNotification& notification)
{
    const std::string type = to_string(notification.type);
    const std::string beatenScore = to_string(notification.beatenScore);
    // In the hash the sender comes before the receiver, the reverse of the query.
    return {"remove_notification",
            {{"receiverId", player},
             {"senderId", notification.senderId},
             {"type", type},
             {"beatenScore", beatenScore},
             {"hash", getHash("RemoveNotification" + notification.senderId + player + type + beatenScore)}}};
}

WebRequest getBonuses(const std::string& player)
{
    return {"get_bonuses", {{"playerId", player}}};
}

WebRequest setBonuses(const std::string& player, const std::string& sender, const std::string& receiver, int type,
                      int bonus)
{
    // playerId is the receiver of the bonus here; `player` goes out as realSender and comes last
    // in the hash.
    return {"set_bonuses",
            {{"playerId", receiver},
             {"type", to_string(type)},
             {"senderId", sender},
             {"bonus", to_string(bonus)},
             {"realSender", player},
             {"hash", getHash("SubmitBonus" + receiver + to_string(type) + sender + to_string(bonus) + player)}}};
}

} // namespace WebRequests
