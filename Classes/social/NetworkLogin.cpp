/*
 * Takes the player through the social network's login and keeps the profile that follows.
 * update(), login() and a successful onLogin() all lead to obtainPlayerInfo(), which sends a
 * single request; the answer comes back through onProfileAnswer() and fills m_profile. No profile
 * is requested before start() has been called. The login and the profile arrive at different
 * times, so isLogged() turns true later than isLoggedByAgent().
 */
#include "social/NetworkLogin.h"

#include "display/gui/MenuManager.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "engine/core/Log.h"
#include "social/SocialEvent.h"
#include "social/web/LoginName.h"
#include "sound/SoundManager.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/json/JsonConverter.h"

#include <cstdlib>

using engine::log;

namespace {

constexpr const char* OFFLINE_MESSAGE = "net::ERR_INTERNET_DISCONNECTED";
constexpr int NO_INTERNET_NOTICE_PAUSE_SECONDS = 10;

void showNoInternetNotice()
{
    const std::int64_t lastShown = SaveManager::instance->getInt("timeSinceNoInternetMenuShow");
    MenuManager* menus = MenuManager::instance;
    // The absolute difference keeps a device clock that was set back from silencing the notice.
    // With lastShown at 1000, a time of 1005 gives 5 and shows nothing, while 900 gives 100 and
    // shows the menu.
    if (menus && std::abs(GameUtils::getCurrentTime() - lastShown) > NO_INTERNET_NOTICE_PAUSE_SECONDS)
        menus->show(menus->noInternetMenu);
}

void recordFirstLogin()
{
    SaveManager& save = *SaveManager::instance;
    // Either flag is enough to hold the event back, so a save that already knows a login never
    // reports a registration.
    if (save.getInt("hasFacebookLogin") == 0 && save.getInt("hasSentRegisterEvent") == 0) {
        reportEvent("Register", "Facebook", "Login");
        save.saveInt("hasSentRegisterEvent", 1);
    }
    save.saveInt("hasFacebookLogin", 1);
    save.flush();
}

} // namespace

NetworkLogin::NetworkLogin(const platform::Services& services) : m_network(*services.social), m_java(*services.java)
{
    log("Facebook login status on start: %d %s", m_network.isLoggedIn(), m_network.getUserId().c_str());
}

void NetworkLogin::update()
{
    if (!m_profileRequested && isLoggedByAgent())
        obtainPlayerInfo();
}

void NetworkLogin::login()
{
    log("start login process");
    if (isLoggedByAgent()) {
        log("already login in");
        obtainPlayerInfo();
    } else {
        log("call for login");
        m_network.login();
    }
}

void NetworkLogin::onLogin(bool success, const std::string& message)
{
    log("Facebook onLogin: %d, %s", success, message.c_str());
    if (success) {
        // This does nothing while the plug-in does not yet count as logged in; update() then makes
        // the request later.
        obtainPlayerInfo();
        // The network's own screen has taken the audio away.
        SoundManager::getInstance()->stopMusic();
        SoundManager::getInstance()->playMusic();
        requestPermissionsOnce();
    } else if (message == OFFLINE_MESSAGE) {
        showNoInternetNotice();
    }
}

bool NetworkLogin::onProfileAnswer(const std::string& text)
{
    log("PLAYER INFO: msg is %s", text.c_str());
    if (text.find("error_message") != std::string::npos) {
        log("error fb!");
        return false;
    }

    const JsonValue answer = JsonConverter::dictionaryFrom(text).value_or(JsonValue());
    // The first profile wins: a later answer returns false and leaves the stored one as it was. A
    // profile without an id is refused, because playerId() falls back on that id.
    if (m_profile || answer["id"].asString().empty())
        return false;

    // The names go to the web service, which takes what a player could type into the login form.
    m_profile =
        Profile{.id = answer["id"].asString(),
                .name = LoginName::clean(answer["name"].asString()),
                .shortName = LoginName::clean(answer[answer.has("first_name") ? "first_name" : "name"].asString()),
                .country = GameConfig::getInstance()->getCountry(m_java.getCountryCode())};
    return true;
}

bool NetworkLogin::isLoggedByAgent() const
{
    // The result is latched, so a plug-in that later reports a logout changes nothing. The member
    // is mutable because this const query is what sets it.
    m_loginSeen = m_loginSeen || (m_started && m_network.isLoggedIn());
    return m_loginSeen;
}

std::string NetworkLogin::playerId() const
{
    if (!isLogged()) {
        log("INVALID PLAYERID!!!");
        return {};
    }
    const std::string id = m_network.getUserId();
    // The plug-in's id comes first; the one from the profile fills in when the plug-in gives an
    // empty text. The dereference relies on the isLogged() check above.
    return id.empty() ? m_profile->id : id;
}

void NetworkLogin::obtainPlayerInfo()
{
    log("enter obtainPlayerInfo");
    if (m_profileRequested || !isLoggedByAgent())
        return;

    recordFirstLogin();
    // Set before the call, so that neither the next update() nor another login sends a second
    // request.
    m_profileRequested = true;
    m_network.api("/me", "GET", {}, PROFILE_TAG);
}

void NetworkLogin::requestPermissionsOnce()
{
    SaveManager& save = *SaveManager::instance;
    if (save.getInt("hasRequestedPermissions") != 0)
        return;

    // Saved before the question is put, so an app that ends while the permission screen is open
    // does not ask again on the next start.
    save.saveInt("hasRequestedPermissions", 1);
    save.flush();
    m_network.requestReadPermissions({"public_profile", "user_friends"});
}
