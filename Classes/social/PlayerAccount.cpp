/*
 * Keeps the player's registration, login name and balances in step with the web service. open()
 * starts two independent exchanges once the profile is there: one fetches the balance record, the
 * other registers the player and then asks for the login name. update() repeats whatever could not
 * go yet. The flags in the class record which answers have arrived, and they hold back each report
 * that could overwrite better data on the service.
 */
#include "social/PlayerAccount.h"

#include "display/gui/MenuManager.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/AwardMenu.h"
#include "engine/core/Log.h"
#include "social/NetworkLogin.h"
#include "social/web/WebAnswers.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"

namespace {

constexpr const char* ENTERED_LOGIN_KEY = "enteredLogin";
constexpr const char* NEW_PLAYER = "1";

void showLoginAward()
{
    AwardMenu* award = MenuManager::instance->awardMenu;
    award->initWithData(0, "You got bonus items for Facebook Login!");
    MenuManager::instance->show(award);
}

} // namespace

// m_serviceLogin starts as NO_LOGIN, the same value the service uses for a player without a name.
// Only m_loginKnown tells "not answered yet" from "has none".
PlayerAccount::PlayerAccount(WebService& service, const NetworkLogin& login, Events events)
    : m_service(service),
      m_login(login),
      m_events(std::move(events)),
      m_enteredLogin(SaveManager::instance->getString(ENTERED_LOGIN_KEY)),
      m_serviceLogin(WebAnswers::NO_LOGIN)
{}

void PlayerAccount::update()
{
    // Set when an earlier registration found no menus or no login; the call clears it as soon as
    // the request can go.
    if (m_registrationWanted)
        registerPlayerOnServer();
    submitLogin();
}

void PlayerAccount::open()
{
    // profile() dereferences an optional, so open() may only be called while the login holds a
    // profile. The name is kept in memory here; setEnteredLogin() is what writes it to the save.
    m_enteredLogin = m_login.profile().shortName;
    getPlayerInfoFromServer();
    registerPlayerOnServer();
}

void PlayerAccount::setEnteredLogin(const std::string& login)
{
    m_enteredLogin = login;
    SaveManager::instance->saveString(ENTERED_LOGIN_KEY, login);
    SaveManager::instance->flush();
}

void PlayerAccount::submitPlayerInfo()
{
    if (!m_login.isLogged())
        return;

    // Balances sent before the service has told its own could overwrite larger ones: a report waits and asks again.
    m_balancesHeldBack = !m_recordKnown;
    // If the fetch fails, the flag stays set and the next successful record sends the held report.
    // Further calls in the meantime only ask for the record again.
    if (m_balancesHeldBack) {
        getPlayerInfoFromServer();
        return;
    }
    // Balances that the disk does not hold yet could come back from the service after a crash and be paid twice. The
    // wallets send them once they are saved.
    if (SaveManager::instance->holdsFlushes())
        return;

    const UpgradeManager& wallet = *UpgradeManager::instance;
    m_service.send(WebRequests::updatePlayerInfo(m_login.playerId(), {.coins = wallet.getOwnedExp(),
                                                                      .crystals = wallet.getCrystalls(),
                                                                      .tokens = wallet.getTokens(),
                                                                      .hasAds = SaveManager::instance->hasAds()}));
}

void PlayerAccount::registerPlayerOnServer()
{
    // What follows a registration needs the screens.
    m_registrationWanted = !MenuManager::instance || !m_login.isLogged();
    // The flag stays true on this way out, so update() tries again until both conditions are met.
    if (m_registrationWanted)
        return;

    const NetworkLogin::Profile& profile = m_login.profile();
    m_service.send(WebRequests::registerPlayer(m_login.playerId(), profile.name, profile.country),
                   "server register error", [this](const WebService::Answer& answer) { onServerRegister(answer); });
    m_events.onRegistrationSent();
}

void PlayerAccount::onServerRegister(const WebService::Answer& answer)
{
    // A valid answer is exactly one character long. "1" registers and brings the award, another
    // single character registers without it, and a longer text such as an error page changes
    // nothing.
    if (!answer || answer->size() != 1)
        return;

    m_registered = true;
    obtainLoginInfo();
    m_events.onRegistered();
    if (*answer == NEW_PLAYER)
        showLoginAward();
}

void PlayerAccount::obtainLoginInfo()
{
    const auto onLoginResponse = [this](const WebService::Answer& answer) {
        // An answer that is not a login name leaves m_loginKnown false, which keeps submitLogin()
        // from sending ours.
        if (!answer || !WebAnswers::isLoginName(*answer))
            return;
        m_loginKnown = true;
        m_serviceLogin = *answer;
        // The service's name replaces the local one, in memory and in the save.
        if (m_serviceLogin != WebAnswers::NO_LOGIN)
            setEnteredLogin(m_serviceLogin);
    };
    m_service.send(WebRequests::getLogin(m_login.playerId()), "login error", onLoginResponse, "GET test1");
}

void PlayerAccount::submitLogin()
{
    // Until the service has said that it has no name for the player, ours could overwrite one.
    if (!m_registered || !m_loginKnown || m_loginSubmitted || m_enteredLogin.empty() ||
        m_serviceLogin != WebAnswers::NO_LOGIN)
        return;

    // The name goes out once for each account object. A name entered after this point reaches the
    // save but is not sent from here.
    m_loginSubmitted = true;
    m_serviceLogin = m_enteredLogin;
    m_service.send(WebRequests::setLogin(m_login.playerId(), m_enteredLogin));
    engine::log("login submitted! %s", m_enteredLogin.c_str());
}

void PlayerAccount::getPlayerInfoFromServer()
{
    // One request at a time: open() and submitPlayerInfo() may both ask before the first answer is
    // in.
    if (m_recordPending)
        return;

    m_recordPending = true;
    m_service.send(WebRequests::getPlayerInfo(m_login.playerId()), "onPlayerInfoReceived error",
                   [this](const WebService::Answer& answer) {
                       // Cleared before the answer is looked at, so that a failed one still lets
                       // the next call ask again.
                       m_recordPending = false;
                       const auto record = WebAnswers::playerRecord(answer.value_or(""));
                       if (!record)
                           return;
                       // This has to be set before submitPlayerInfo() runs below; otherwise that
                       // call would hold the balances back and fetch the record once more. The
                       // received balances are applied first too, so the report already contains
                       // them.
                       m_recordKnown = true;
                       onPlayerInfoReceived(*record);
                       if (m_balancesHeldBack)
                           submitPlayerInfo();
                   });
}

void PlayerAccount::onPlayerInfoReceived(const PlayerRecord& record)
{
    // Runs before the balances are raised, so a handler that reads the wallet here still sees the
    // old ones.
    m_events.onRecordReceived();
    UpgradeManager::instance->raiseBalances(record.coins, record.crystals, record.tokens);
    if (MainMenu::instance)
        MainMenu::instance->updateCoinText();

    SaveManager& save = *SaveManager::instance;
    // Ads stay only if both sides say so. A record with ads and a save without them gives 0, so
    // neither side can bring ads back once the other has dropped them.
    save.saveInt("hasAdsSaveKey", record.hasAds && save.hasAds());
    save.flush();
}
