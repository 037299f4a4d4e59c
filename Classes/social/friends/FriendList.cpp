/*
 * Keeps the player's friends and fills in their data. onFriendInfoObtained() takes the ids from
 * the social network's answer and then asks the web service for scores and presence, which are
 * written into the same entries. update() repeats only the presence request. Each of the two kinds
 * has a pending flag that allows one request at a time.
 */
#include "social/friends/FriendList.h"

#include "engine/core/Log.h"
#include "social/NetworkLogin.h"
#include "social/web/WebAnswers.h"
#include "social/web/WebService.h"
#include "utils/json/JsonConverter.h"

#include <algorithm>

using engine::log;

FriendList::FriendList(WebService& service, platform::SocialPlugin& network, const NetworkLogin& login)
    : m_service(service), m_network(network), m_login(login)
{}

void FriendList::update(float dt)
{
    // The countdown stands still while an answer is due, so a slow answer pushes the next poll
    // back by as long.
    if (m_onlinePending)
        return;

    m_onlinePollTimer -= dt;
    if (m_onlinePollTimer < 0.f) {
        // Set again before asking, so that without a login or friends the next try also waits a
        // full minute.
        m_onlinePollTimer = ONLINE_POLL_SECONDS;
        obtainFriendOnline();
    }
}

void FriendList::obtainFriendsInfo()
{
    if (m_login.isLogged())
        m_network.api("/me/friends", "GET", {{"limit", std::to_string(MAX_FRIENDS)}}, FRIENDS_TAG);
}

bool FriendList::onFriendInfoObtained(const std::string& text)
{
    const std::optional<JsonValue> answer = JsonConverter::dictionaryFrom(text);
    if (!answer)
        log("ERROR IN OBTAINING FRIENDS!");
    // Leaves before the list is touched, so the friends already known stay.
    if (!answer || !(*answer)["data"].isArray())
        return false;

    for (const JsonValue& person : (*answer)["data"].asArray()) {
        // More than was asked for is not believed; each friend costs requests and pictures.
        if (m_friends.size() == MAX_FRIENDS)
            break;
        const std::string& id = person["id"].asString();
        if (id.empty())
            continue;
        m_friends.push_back({.id = id});
        log("add friend: %s", id.c_str());
    }
    // Both requests carry the friend list, so they must come after the loop that fills it.
    obtainFriendScores();
    obtainFriendOnline();
    return true;
}

std::vector<std::string> FriendList::ids() const
{
    // Sized beforehand, because transform() writes over existing elements and adds none.
    std::vector<std::string> ids(m_friends.size());
    std::ranges::transform(m_friends, ids.begin(), &FriendData::id);
    return ids;
}

int FriendList::onlineCount() const
{
    return static_cast<int>(std::ranges::count_if(m_friends, &FriendData::online));
}

// An unknown id gives the first friend, so a caller that needs an exact match must compare the id.
// The reference points into the list and holds only until the list grows.
const FriendData& FriendList::findOrFirst(const std::string& id) const
{
    // Never deleted, so references to it stay valid even while static objects are destroyed at
    // exit.
    static const FriendData& NOBODY = *new FriendData;
    if (m_friends.empty())
        return NOBODY;

    const auto found = std::ranges::find(m_friends, id, &FriendData::id);
    return found != m_friends.end() ? *found : m_friends.front();
}

bool FriendList::canAsk() const
{
    return m_login.isLogged() && !m_friends.empty();
}

void FriendList::obtainFriendScores()
{
    if (!canAsk() || m_scoresPending)
        return;

    m_scoresPending = true;
    const auto onFriendScoreObtained = [this](const WebService::Answer& answer) {
        // Cleared before the answer is looked at, so a failed request does not block the next one.
        m_scoresPending = false;
        if (answer && !WebAnswers::applyFriendScores(*answer, m_friends))
            log("error while score processing");
    };
    m_service.send(WebRequests::getFriendsScores(m_login.playerId(), m_friends), "friend score error",
                   onFriendScoreObtained, "GET test2");
}

void FriendList::obtainFriendOnline()
{
    if (!canAsk() || m_onlinePending)
        return;

    m_onlinePending = true;
    const auto onFriendOnlineObtained = [this](const WebService::Answer& answer) {
        m_onlinePending = false;
        // After a lost answer everybody keeps the presence last known.
        if (answer)
            WebAnswers::applyFriendsOnline(*answer, m_friends);
    };
    m_service.send(WebRequests::getFriendsOnline(m_login.playerId(), m_friends), "friend online error",
                   onFriendOnlineObtained, "GET test3");
}
