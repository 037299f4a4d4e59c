/*
 * Answers requests to the game's web service out of records held in memory. serve looks the
 * endpoint up in a table of member functions, wraps the model and the parameters in a Call made
 * for that one request, and runs the chosen member, which reads or changes the records and builds
 * a text answer with *, | and # as separators. A missing parameter, an unreadable number or a
 * wrong signature throws an exception derived from std::logic_error, which serve turns into a
 * recorded refusal. Nothing here locks, so callers that share a model between threads must take
 * turns.
 */
#include "support/ServiceModel.h"

#include "BuildSettings.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iomanip>
#include <sstream>

using std::to_string;

namespace {

constexpr int TOP_GROUP_SIZE = 7;

/// One request's view of the model. Reading a parameter that is missing throws.
class Call {
public:
    Call(ServiceModel& model, const ServiceModel::Parameters& parameters) : m_model(model), m_parameters(parameters) {}

    std::string registerPlayer()
    {
        // The keys are listed in the order in which their values are hashed, so reordering them
        // changes the expected signature. The check comes first, and a refused request leaves the
        // players untouched.
        verify("RegisterPlayer", {"playerID", "name", "country"});
        // try_emplace keeps an existing record, so registering again renews the name and country,
        // leaves scores and coins alone and answers 0.
        const auto [player, isNew] = m_model.players.try_emplace(text("playerID"));
        player->second.name = text("name");
        player->second.country = text("country");
        return isNew ? "1" : "0";
    }

    // An unknown player gets the default login "*", the same answer as one who has registered but
    // set no login.
    std::string getLogin() { return player(text("playerID")).login; }

    std::string setLogin()
    {
        verify("SetLogin", {"playerID", "login"});
        // at throws for an unregistered player, so the request ends as a refusal and no record is
        // created.
        m_model.players.at(text("playerID")).login = text("login");
        return "";
    }

    std::string updatePlayerInfo()
    {
        verify("UpdatePlayerInfo", {"playerID", "coins", "crystalls", "tokens", "hasAds"});
        // An unknown player is passed over here and still gets the empty answer, unlike in
        // setLogin, which refuses.
        if (const auto found = m_model.players.find(text("playerID")); found != m_model.players.end()) {
            found->second.coins = number("coins");
            found->second.crystals = number("crystalls");
            found->second.tokens = number("tokens");
        }
        return "";
    }

    std::string getPlayerInfo()
    {
        // Parameter names are case-sensitive: this endpoint reads playerId where registration
        // reads playerID. An unknown player gives 0*0*0*0.
        const Player record = player(text("playerId"));
        return to_string(record.coins) + '*' + to_string(record.crystals) + '*' + to_string(record.tokens) + "*0";
    }

    std::string getFriendsScores()
    {
        std::string answer;
        // The answer has one entry for each id asked about, in the order of the request. An
        // unknown id yields "0*-|", so the positions still match.
        for (const std::string& id : friendList())
            answer += to_string(player(id).best) + '*' + shownName(id) + '|';
        return answer;
    }

    std::string getFriendsOnline()
    {
        std::string answer;
        for (const std::string& id : friendList())
            answer += player(id).online ? "1|" : "0|";
        return answer;
    }

    std::string submit()
    {
        verify("ScoreSend", {"playerID", "score", "characterID"});
        Player& record = m_model.players.at(text("playerID"));
        const int score = number("score");
        // The score is measured against the daily best, not the overall one. With a daily best of
        // 50 and a best of 200, a score of 120 answers "true|120", raises the daily best to 120
        // and leaves the best at 200. An equal score answers false and changes nothing.
        if (score <= record.dailyBest)
            return "false";

        record.dailyBest = score;
        record.best = std::max(record.best, score);
        record.character = number("characterID");
        return "true|" + to_string(score);
    }

    std::string getLeaderboard()
    {
        const bool daily = text("daily") == "1";
        std::vector<std::string> ids = ranking(text("country"), daily);
        const bool amongFriends = text("friend_list") != "0";
        if (amongFriends) {
            const std::vector<std::string> friends = friendList();
            // Erasing from the ranking keeps the friends in order of score. The asking player
            // stays in even when the friend list does not name them.
            std::erase_if(ids,
                          [&](const auto& id) { return id != text("playerID") && !std::ranges::count(friends, id); });
        }

        std::string top;
        std::string own;
        // Places are counted after the filter, so among friends they are places within that group.
        for (int place = 1; const std::string& id : ids) {
            const Player record = player(id);
            const std::string entry = shownName(id) + '|' + to_string(daily ? record.dailyBest : record.best) + '|' +
                                      id + '|' + to_string(record.character);
            // Among friends everybody is listed. Otherwise places 1 to 7 are, and an asking player
            // further down, say in place 12, is added once at the end, after a # and with |12
            // behind the entry. Within the first seven there is no such extra entry.
            if (amongFriends || place <= TOP_GROUP_SIZE)
                top += entry + '*';
            else if (id == text("playerID"))
                own = '#' + entry + '|' + to_string(place);
            ++place;
        }
        return top + own;
    }

    std::string getCountryPosition()
    {
        const std::vector<std::string> ids = ranking(text("country"), false);
        const auto found = std::ranges::find(ids, text("playerID"));
        // Places start at 1, which leaves 0 to mean that the player is not in this ranking, for
        // example because they are registered under another country.
        return to_string(found == ids.end() ? 0 : found - ids.begin() + 1);
    }

    std::string sendNotifications()
    {
        verify("SendNotification", {"senderId", "score"});
        int beaten = 0;
        for (const std::string& id : friendList()) {
            const int best = player(id).best;
            // With a score of 100, a friend whose best is 80 is notified and one with exactly 100
            // is not. A best of 0 counts as not having played, and senders found in their own list
            // are skipped.
            if (id != text("senderId") && best > 0 && best < number("score")) {
                m_model.notifications.push_back({id, text("senderId"), 1, number("score"), best});
                ++beaten;
            }
        }
        return to_string(beaten);
    }

    std::string receiveNotifications()
    {
        std::string answer;
        // Reading leaves the notifications in place, so they come back with every request until
        // removeNotification erases them.
        for (const ServiceModel::Notification& each : m_model.notifications) {
            if (each.receiver == text("receiverId")) {
                answer += shownName(each.sender) + '*' + to_string(each.type) + '*' + to_string(each.score) + "*-*" +
                          each.sender + '*' + to_string(each.beatenScore) + '#';
            }
        }
        return answer;
    }

    std::string removeNotification()
    {
        verify("RemoveNotification", {"senderId", "receiverId", "type", "beatenScore"});
        // All four fields must match, so other notifications from the same sender survive.
        // Identical duplicates go together, and finding no match is no error.
        std::erase_if(m_model.notifications, [this](const ServiceModel::Notification& each) {
            return each.receiver == text("receiverId") && each.sender == text("senderId") &&
                   each.type == number("type") && each.beatenScore == number("beatenScore");
        });
        return "";
    }

    std::string getBonuses()
    {
        std::string answer;
        // The loop needs a reference, because the seen mark has to be stored in the model and not
        // in a copy.
        for (ServiceModel::Bonus& each : m_model.bonuses) {
            if (each.receiver != text("playerId"))
                continue;
            answer += each.receiver + '*' + to_string(each.type) + '*' + each.sender + '*' + to_string(each.percent) +
                      (each.seen ? "*1*" : "*0*") + each.realSender + '*' + shownName(each.sender) + '*' +
                      to_string(each.secondsLeft) + '#';
            // This is set after the entry is written, so a bonus is reported with 0 the first time
            // and with 1 from then on.
            each.seen = true;
        }
        return answer;
    }

    std::string setBonuses()
    {
        verify("SubmitBonus", {"playerId", "type", "senderId", "bonus", "realSender"});
        // The values follow the order of the fields in Bonus, which differs from the signing order
        // above. The bonus starts unseen, with the default two hours left.
        m_model.bonuses.push_back(
            {text("playerId"), text("senderId"), text("realSender"), number("bonus"), number("type")});
        return "";
    }

private:
    using Player = ServiceModel::Player;

    // at throws std::out_of_range for a missing key, which is a std::logic_error and so becomes a
    // refusal.
    [[nodiscard]] const std::string& text(const std::string& key) const { return m_parameters.at(key); }
    // stoi reports text without a number and values too big for an int with exceptions that are
    // std::logic_errors as well.
    [[nodiscard]] int number(const std::string& key) const { return std::stoi(text(key)); }

    [[nodiscard]] Player player(const std::string& id) const
    {
        // An unknown id gives a default record. Using find rather than the index operator keeps a
        // lookup from adding players.
        const auto found = m_model.players.find(id);
        return found == m_model.players.end() ? Player{} : found->second;
    }

    /// Answers have no escapes, so a name gives up its separators.
    [[nodiscard]] std::string shownName(const std::string& id) const
    {
        const Player record = player(id);
        // "*" marks a login that was not set, and then the registered name is shown.
        std::string name = record.login == "*" ? record.name : record.login;
        std::ranges::replace_if(
            name, [](char c) { return c == '#' || c == '*' || c == '|'; }, ' ');
        // The dash keeps the field from being empty.
        return name.empty() ? "-" : name;
    }

    [[nodiscard]] std::vector<std::string> friendList() const
    {
        std::vector<std::string> ids;
        // An empty list gives no ids and "7|" gives just 7, but "7||9" gives an empty id between
        // the two.
        std::istringstream list(text("friend_list"));
        for (std::string id; std::getline(list, id, '|');)
            ids.push_back(id);
        return ids;
    }

    [[nodiscard]] std::vector<std::string> ranking(const std::string& country, bool daily) const
    {
        std::vector<std::string> ids;
        // The map yields ids in ascending text order, and the stable sort below keeps that order
        // between equal scores, so a ranking is repeatable. Country "0" takes in everybody.
        for (const auto& [id, record] : m_model.players) {
            if (country == "0" || record.country == country)
                ids.push_back(id);
        }
        std::ranges::stable_sort(ids, std::greater(),
                                 [&](const auto& id) { return daily ? player(id).dailyBest : player(id).best; });
        return ids;
    }

    void verify(std::string input, std::initializer_list<const char*> keys) const
    {
        // The values are joined without separators after the method's name, and the salt goes
        // last.
        for (const char* key : keys)
            input += text(key);
        input += BuildSettings::REQUEST_SALT;

        std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
        SHA512(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
        std::ostringstream hex;
        // Taking each byte as an int prints its value and not a character. The width applies to
        // one output only, so it is set each time: 10 becomes "0a". The result is 128 lowercase
        // digits, and the comparison is case-sensitive.
        for (const int byte : digest)
            hex << std::hex << std::setw(2) << std::setfill('0') << byte;
        if (hex.str() != text("hash"))
            throw std::invalid_argument("wrong signature");
    }

    ServiceModel& m_model;
    // Both members are references, so a Call must not outlive the request it was made for.
    const ServiceModel::Parameters& m_parameters;
};

} // namespace

std::optional<std::string> ServiceModel::serve(const std::string& endpoint, const Parameters& parameters)
{
    static const std::map<std::string, std::string (Call::*)()> ENDPOINTS{
        {"register", &Call::registerPlayer},
        {"get_login", &Call::getLogin},
        {"set_login", &Call::setLogin},
        {"update_player_info", &Call::updatePlayerInfo},
        {"get_player_info", &Call::getPlayerInfo},
        {"get_friends_scores", &Call::getFriendsScores},
        {"get_friends_online", &Call::getFriendsOnline},
        {"submit", &Call::submit},
        {"get_leaderboard", &Call::getLeaderboard},
        {"get_country_position", &Call::getCountryPosition},
        {"send_notifications", &Call::sendNotifications},
        {"receive_notifications", &Call::receiveNotifications},
        {"remove_notification", &Call::removeNotification},
        {"get_bonuses", &Call::getBonuses},
        {"set_bonuses", &Call::setBonuses},
    };

    const auto found = ENDPOINTS.find(endpoint);
    // An unknown endpoint yields nothing, like a refusal, but is not recorded as one.
    if (found == ENDPOINTS.end())
        return std::nullopt;

    try {
        Call call(*this, parameters);
        std::string answer = std::invoke(found->second, call);
        // Reached only when the member returned normally, so a refused request does not count as
        // served.
        servedEndpoints.insert(endpoint);
        return answer;
    } catch (const std::logic_error& error) {
        refusals.push_back(endpoint + ": " + error.what());
        return std::nullopt;
    }
}
