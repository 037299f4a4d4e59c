/*
 * Carries out social requests as GET requests and reports their results to the listener. Logins
 * and graph requests both pass through get(), which ties each handler to m_listening; the handlers
 * can therefore use m_listener without testing it. A login stores the id it receives in m_userId,
 * and being logged in means that this id is not empty.
 */
#include "apps/common/HttpSocialNetwork.h"

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Query.h"
#include "utils/json/JsonConverter.h"

using engine::HttpResponse;

HttpSocialNetwork::HttpSocialNetwork(std::string address) : m_address(std::move(address))
{
    // With the trailing slashes gone, get() can put exactly one between address and path.
    while (m_address.ends_with('/'))
        m_address.pop_back();
}

void HttpSocialNetwork::setListener(platform::SocialListener* listener)
{
    // Pending handlers are cancelled before the pointer changes, since they would otherwise call
    // the new listener, or a null one, with answers meant for the old.
    m_listening.cancelAll();
    m_listener = listener;
}

void HttpSocialNetwork::login()
{
    get("/me", {}, [this](const HttpResponse& response) {
        // A body that is not a JSON object, or whose id is missing or not a string, gives an empty
        // id and so counts as a refused login.
        if (response.succeeded)
            m_userId = JsonConverter::dictionaryFrom(response.body).value_or(JsonValue())["id"].asString();
        // No answer at all is told in the words for which the game has a notice.
        const char* failure = response.status == 0 ? "net::ERR_INTERNET_DISCONNECTED" : "the login was refused";
        m_listener->onLogin(isLoggedIn(), isLoggedIn() ? "" : failure);
    });
}

void HttpSocialNetwork::requestReadPermissions(const std::vector<std::string>& /*permissions*/)
{
    // Whoever can log in at the address may read all that it has.
    if (m_listener)
        m_listener->onPermission(isLoggedIn(), "");
}

void HttpSocialNetwork::api(const std::string& path, const std::string& /*method*/, const Parameters& parameters,
                            const std::string& tag)
{
    get(path, parameters, [this, tag](const HttpResponse& response) {
        // The tag goes back unchanged so that the listener can match answer and request. A failure
        // is worded as a JSON object, so it can be parsed like an answer.
        m_listener->onAPI(tag, response.succeeded ? response.body : R"({"error_message": "the request failed"})");
    });
}

void HttpSocialNetwork::openShareDialog(const platform::SocialShare& /*share*/)
{
    if (m_listener)
        m_listener->onSharedFailed("sharing is not available");
}

void HttpSocialNetwork::inviteFriends(const std::string& /*appLink*/, const std::string& /*previewImageUrl*/)
{
    if (m_listener)
        m_listener->onInviteFriendsResult(false, "invitations are not available");
}

void HttpSocialNetwork::get(const std::string& path, const Parameters& parameters,
                            std::function<void(const HttpResponse&)> handler)
{
    // Without a listener nobody could take the answer, so no request is sent.
    if (!m_listener)
        return;

    std::string url = m_address + (path.starts_with('/') ? "" : "/") + path;
    if (!parameters.empty())
        url += '?' + engine::encodeQuery({parameters.begin(), parameters.end()});
    engine::http().get({.url = url}, m_listening.guard(std::move(handler)));
}
