/*
 * Connects the parts of the online side and routes what happens in one to the others. update()
 * asks the host whether its services may start, starts them once, then steps the parts that need
 * it. A login request leaves a follow-up action behind; the profile answer reaches onAPI() and
 * opens the account, whose callbacks run that action and, after registration, ask for friends and
 * pictures. The friends answer makes simulated friends give way. The remaining methods mostly pass
 * a call on to one part.
 */
#include "social/SocialManager.h"

#include "BuildSettings.h"
#include "GameApplication.h"
#include "display/gui/MenuManager.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "engine/core/Log.h"
#include "social/EventReporter.h"
#include "social/NetworkListener.h"
#include "social/NetworkLogin.h"
#include "social/PlayerAccount.h"
#include "social/RewardedVideos.h"
#include "social/Sharing.h"
#include "social/SocialKeys.h"
#include "social/avatars/AvatarDownloads.h"
#include "social/bots/BotRoster.h"
#include "social/friends/FriendExchange.h"
#include "social/friends/FriendList.h"
#include "social/scores/Leaderboards.h"
#include "upgrade/SaveManager.h"

using engine::log;

/// The objects that do the work, each after those that it uses. What one of them sets off in a later one goes
/// through the manager.
struct SocialManager::Departments {
    // The social, java and analytics services are dereferenced here, so all three must be set when
    // the manager is made. Some callbacks go through the manager, whose m_own stays empty until
    // this constructor returns, so they must not run during it.
    Departments(SocialManager& manager, const platform::Services& hostServices)
        : services(hostServices),
          service(GameApplication::instance->environment().serviceAddress),
          login(services),
          account(service, login,
                  {.onRegistrationSent = [&manager] { manager.runAfterLoginAction(); },
                   .onRegistered = [&manager] { manager.onRegistered(); },
                   .onRecordReceived = [this] { exchange.clearBonuses(); }}),
          friends(service, *services.social, login),
          exchange(service, login, account, friends),
          avatars(*services.social),
          leaderboards({service, login, friends, exchange, bots, avatars}),
          sharing(services),
          videos(*services.java),
          events(*services.analytics),
          listener(*services.social, {.onLogin = std::bind_front(&NetworkLogin::onLogin, &login),
                                      .onAPI = std::bind_front(&SocialManager::onAPI, &manager),
                                      .onInvited = [&manager] { manager.onInvited(); }})
    {}

    platform::Services services;
    WebService service;
    NetworkLogin login;
    // Built before exchange, although its onRecordReceived callback uses exchange. That holds
    // because the callback reaches for exchange only when it runs.
    PlayerAccount account;
    FriendList friends;
    FriendExchange exchange;
    BotRoster bots;
    AvatarDownloads avatars;
    Leaderboards leaderboards;
    Sharing sharing;
    RewardedVideos videos;
    EventReporter events;
    // Last in the struct and so destroyed first, while the login that its callback is bound to
    // still exists.
    NetworkListener listener;
};

SocialManager::SocialManager(const platform::Services& services) : m_own(std::make_unique<Departments>(*this, services))
{
    instance = this;
    m_own->bots.rebuild();
}

// Defined here because unique_ptr needs the complete Departments to delete it. The parts are
// destroyed after this body, so their destructors already find a null instance.
SocialManager::~SocialManager()
{
    instance = nullptr;
}

void SocialManager::update(float dt)
{
    // Asked again on each update until the host agrees; after that m_started spares the call.
    if (!m_started && services().java->canInitSocialServices())
        initSocialServices();

    m_own->login.update();
    m_own->account.update();
    m_own->exchange.update(dt);
    m_own->avatars.update();
    m_own->friends.update(dt);
    m_own->bots.update(dt);
}

void SocialManager::onConfigChanged()
{
    m_own->bots.rebuild();
}

void SocialManager::initSocialServices()
{
    m_started = true;
    log("[F] Facebook init");
    services().social->init();
    m_own->login.start();
    m_own->sharing.start();
    m_own->videos.start();
    m_own->listener.start();
    m_own->events.start();
}

// From the login to the friends

void SocialManager::loginOnFacebook(FacebookActionAfterLogin action)
{
    // A request made before the services have started is dropped, not kept for later.
    if (!m_started)
        return;

    // Stored before the login begins, so the action is in place whenever the account reports that
    // its registration was sent.
    m_afterLogin = action;
    m_own->login.login();
}

// Sorts the network's answers by the tag that went out with the request. Profile and friends tags
// must match exactly, while a picture tag is known by the word in it, because it also carries an
// id, a size and a prefix, as in 42/picture200large_.
void SocialManager::onAPI(const std::string& tag, const std::string& text)
{
    if (tag == NetworkLogin::PROFILE_TAG) {
        if (m_own->login.onProfileAnswer(text))
            m_own->account.open();
    } else if (tag == FriendList::FRIENDS_TAG) {
        if (m_own->friends.onFriendInfoObtained(text)) {
            // Counted after the friends list has taken the answer, so the bots make room according
            // to the new number.
            m_own->bots.giveWayTo(getFriendsAmount());
            loadFriendAvatars();
        }
    } else if (tag.find("picture") != std::string::npos) {
        m_own->avatars.onAvatarNameLoaded(tag, text);
    }
}

// Runs once the registration has been sent, without waiting for onRegistered(). The scores screen
// must exist, as its slot is refreshed whatever the action; the result screen may be absent, and
// then a wanted share is dropped.
void SocialManager::runAfterLoginAction()
{
    ScoresMenu::instance->updateSlot();
    if (m_afterLogin == FacebookActionAfterLogin::ShowScores)
        MenuManager::instance->show(ScoresMenu::instance);
    else if (m_afterLogin == FacebookActionAfterLogin::InviteFriends)
        inviteFriends();
    else if (m_afterLogin == FacebookActionAfterLogin::ShareScreenshot && ResultMenu::instance)
        ResultMenu::instance->shareScreenshot(false);
}

// Pictures are requested at once for the player and the friends already known. The answer to
// obtainFriendsInfo() leads to another request through onAPI().
void SocialManager::onRegistered()
{
    m_own->friends.obtainFriendsInfo();
    loadFriendAvatars();
    m_own->exchange.onRegistered();
}

void SocialManager::loadFriendAvatars()
{
    log("enter loadFriendAvatars");
    if (!isFacebookLogged())
        return;

    std::vector<std::string> ids = m_own->friends.ids();
    ids.push_back(getPlayerId());
    m_own->avatars.loadForFriends(ids);
}

// The outcome does not come back here: the listener hands it to onInvited(), which reports it with
// the numbers of friends.
void SocialManager::inviteFriends()
{
    log("enter inviteFriends");
    if (!isFacebookLogged())
        return;

    log("Facebook inviteFriends");
    log("is logged for invites");
    log("[F] Facebook inviteFriends");
    services().social->inviteFriends(std::string(BuildSettings::APP_LINK),
                                     m_own->service.address() + "/images/invite_icon.png");
}

void SocialManager::onInvited()
{
    reportEvent("Invite", "Friends", "Player press Plus button", 0,
                {{"friendsAmount", getFriendsAmount()}, {"onlineFriends", getOnlineFriendsAmount()}});
}

void SocialManager::answerNotification(const SocialNotification& notification, bool like)
{
    // A simulated friend neither gives nor takes a bonus.
    if (notification.botId.empty())
        m_own->exchange.answer(notification, like);
}

int SocialManager::getBestScore() const
{
    return SaveManager::instance->getInt(SocialKeys::BEST_SCORE);
}

// The rest only hands on.

const platform::Services& SocialManager::services() const
{
    return m_own->services;
}
std::string SocialManager::getCountryCode() const
{
    return services().java->getCountryCode();
}
bool SocialManager::hasInternetConnection() const
{
    return services().java->hasInternetConnection();
}
void SocialManager::openMarketUrl()
{
    services().java->openMarketUrl();
}
void SocialManager::sendFeedback()
{
    services().java->sendFeedback();
}

bool SocialManager::isFacebookLogged() const
{
    return m_own->login.isLogged();
}
bool SocialManager::isFacebookLoggedByAgent() const
{
    return m_own->login.isLoggedByAgent();
}
std::string SocialManager::getPlayerId() const
{
    return m_own->login.playerId();
}
const std::string& SocialManager::getEnteredLogin() const
{
    return m_own->account.enteredLogin();
}
void SocialManager::setEnteredLogin(const std::string& login)
{
    m_own->account.setEnteredLogin(login);
}
void SocialManager::submitPlayerInfo()
{
    m_own->account.submitPlayerInfo();
}

const std::vector<FriendData>& SocialManager::getFriends() const
{
    return m_own->friends.all();
}
int SocialManager::getFriendsAmount() const
{
    return static_cast<int>(getFriends().size());
}
int SocialManager::getOnlineFriendsAmount() const
{
    return m_own->friends.onlineCount();
}
const FriendData& SocialManager::getFriendDataById(const std::string& id) const
{
    return m_own->friends.findOrFirst(id);
}

// Can be const although the roster's active() is not, since constness stops at the m_own pointer.
// Callers therefore get bots that they can change.
std::vector<SocialBot*> SocialManager::getActiveBots() const
{
    return m_own->bots.active();
}
int SocialManager::getActiveBotsAmount() const
{
    return static_cast<int>(getActiveBots().size());
}
SocialBot* SocialManager::findBot(const std::string& id) const
{
    return m_own->bots.find(id);
}
void SocialManager::tryMakeBotScore()
{
    m_own->bots.tryMakeScores();
}

void SocialManager::submitScore(int score, int character)
{
    m_own->leaderboards.submitScore(score, character);
}
// The three flags fill the request by position, so their order has to agree with the fields of its
// type.
void SocialManager::loadScores(bool country, bool daily, bool friends)
{
    m_own->leaderboards.loadScores({country, daily, friends});
}
void SocialManager::putBotsIntoScores(std::vector<ScoreData>& list, bool daily) const
{
    m_own->bots.putIntoScores(list, daily);
}
void SocialManager::getPlayerCountryPosition()
{
    m_own->leaderboards.getPlayerCountryPosition();
}

void SocialManager::receiveNotifications()
{
    m_own->exchange.receiveNotifications();
}
void SocialManager::updateBonuses()
{
    m_own->exchange.updateBonuses();
}
bool SocialManager::isUpdatingBonuses() const
{
    return m_own->exchange.isUpdatingBonuses();
}
int SocialManager::getTotalBonus() const
{
    return m_own->exchange.bonuses().total();
}
int SocialManager::getBonusById(const std::string& id) const
{
    return m_own->exchange.bonuses().totalFrom(id);
}
std::string SocialManager::getBonusMinTimeleft() const
{
    return m_own->exchange.bonuses().shortestTimeLeft();
}

void SocialManager::takeAndShareScreenshotTwitter(const std::string& text, const std::string& path)
{
    m_own->sharing.postToTwitter(text, path);
}
void SocialManager::takeAndShareScreenshotFacebook(const std::string& /*text*/, const std::string& path)
{
    m_own->sharing.postToFacebook(path);
}

void SocialManager::showVideoAd(const std::string& placement)
{
    m_own->videos.showVideoAd(placement);
}
void SocialManager::fetchVideo()
{
    m_own->videos.fetchVideo();
}

// Taken by value and moved on, so a caller that is done with its event can move it in.
void SocialManager::sendEvent(SocialEvent event)
{
    m_own->events.send(std::move(event));
}
void SocialManager::endAnalyticsSession()
{
    m_own->events.endSession();
}
