/*
 * Fetches friends' notifications on a countdown, sends the player's answers to them and holds the
 * latest bonuses. update() runs the countdown and each request parks it; the response sets it
 * again only when no notification was taken. Answering removes the notification from the service
 * and sends two bonuses, and the reply to each asks for the bonus list anew through
 * updateBonuses().
 */
#include "social/friends/FriendExchange.h"

#include "LevelScene.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "engine/core/Log.h"
#include "social/NetworkLogin.h"
#include "social/PlayerAccount.h"
#include "social/friends/FriendList.h"
#include "social/web/Fields.h"
#include "social/web/WebAnswers.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

namespace {

constexpr float FIRST_RECEIVE_SECONDS = 1.5f;
constexpr float RECEIVE_AGAIN_SECONDS = 0.5f;
constexpr float RECEIVE_PACE_IN_LEVEL = 0.1f;
/// With more than this waiting for an answer, no further ones are fetched.
constexpr int MAX_WAITING_NOTIFICATIONS = 2;

} // namespace

FriendExchange::FriendExchange(WebService& service, const NetworkLogin& login, const PlayerAccount& account,
                               const FriendList& friends)
    : m_service(service), m_login(login), m_account(account), m_friends(friends)
{}

void FriendExchange::update(float dt)
{
    // The countdown stands still without a login or while the main menu is inactive.
    if (m_login.isLogged() && MainMenu::instance && MainMenu::instance->getIsActive()) {
        // During a level time counts a tenth, so the half second before asking again lasts five
        // seconds.
        m_receiveTimer -= LevelScene::instance ? dt * RECEIVE_PACE_IN_LEVEL : dt;
        // receiveNotifications() may return without parking the timer. It then stays at or below
        // zero, and the next update tries again until the account is registered and the queue is
        // short enough.
        if (m_receiveTimer <= 0.f)
            receiveNotifications();
    }
    // Bonuses age with or without a login, and at the pace of slowed game time.
    m_bonuses.age(dt * GameUtils::slowMoFactor);
}

void FriendExchange::onRegistered()
{
    updateBonuses();
    m_receiveTimer = FIRST_RECEIVE_SECONDS;
}

void FriendExchange::sendNotifications(int score)
{
    m_service.send(WebRequests::sendNotifications(m_login.playerId(), score, m_friends.all()),
                   "send notification error", [](const WebService::Answer& answer) {
                       // A lost answer or a body that is not wholly a number counts as 0 and
                       // leaves the save alone; "3" adds 3 to the beats.
                       const int beaten = Fields::wholeNumber(answer.value_or("")).value_or(0);
                       if (beaten <= 0)
                           return;
                       SaveManager::instance->increment("beats", beaten);
                       SaveManager::instance->flush();
                   });
}

void FriendExchange::receiveNotifications()
{
    if (!m_account.isRegistered() ||
        NotificationMenu::instance->friendProvider().getQueueSize() > MAX_WAITING_NOTIFICATIONS)
        return;

    // Parked before sending, or update() would send another request on every frame until the
    // answer comes.
    m_receiveTimer = PARKED;
    // A lost answer brings nothing, so it is asked again soon; only the service's own error page waits for the menu.
    m_service.send(
        WebRequests::receiveNotifications(m_login.playerId()), "receive notification error",
        [this](const WebService::Answer& answer) {
            if (answer)
                onNotificationReceiveResponse(*answer);
        },
        {}, WebService::Missing::IsEmpty);
}

void FriendExchange::onNotificationReceiveResponse(const std::string& body)
{
    bool taken = false;
    for (const SocialNotification& notification : WebAnswers::notifications(body)) {
        // The |= still calls tryAddNotification() after one was taken, which a short-circuiting ||
        // would skip.
        taken |= NotificationMenu::instance->friendProvider().tryAddNotification(notification);
        engine::log("notification added!");
    }
    // An answer that brought nothing new is followed by another request shortly. Once something is
    // taken the timer stays parked, and polling rests until onRegistered() sets it or
    // receiveNotifications() is called directly.
    if (!taken)
        m_receiveTimer = RECEIVE_AGAIN_SECONDS;
}

void FriendExchange::answer(const SocialNotification& notification, bool like)
{
    if (!m_login.isLogged())
        return;

    removeNotification(notification);
    const ScoresConfig& scores = GameConfig::getInstance()->scores();
    const std::string player = m_login.playerId();
    // The first bonus goes to the player in the friend's name, the second to the friend in the
    // player's name. After a dislike the second is still sent, with 0.
    sendBonus(notification.senderId, player, notification.type, like ? scores.smallFriendBonus : scores.bigFriendBonus);
    sendBonus(player, notification.senderId, notification.type, like ? scores.smallFriendBonus : 0);
}

void FriendExchange::removeNotification(const SocialNotification& notification)
{
    m_receiveTimer = PARKED;
    m_service.send(WebRequests::removeNotification(m_login.playerId(), notification));
}

void FriendExchange::sendBonus(const std::string& sender, const std::string& receiver, int type, int bonus)
{
    // The list is asked for again whether or not sending succeeded, since the answer itself is not
    // looked at.
    m_service.send(WebRequests::setBonuses(m_login.playerId(), sender, receiver, type, bonus), "bonus send error",
                   [this](const WebService::Answer&) { updateBonuses(); });
}

void FriendExchange::updateBonuses()
{
    if (!m_account.isRegistered() || m_bonusesPending)
        return;

    m_bonusesPending = true;
    m_service.send(WebRequests::getBonuses(m_login.playerId()), "bonus update error",
                   [this](const WebService::Answer& answer) {
                       // Cleared for a lost answer too; otherwise no later call could get past the
                       // check above.
                       m_bonusesPending = false;
                       // A lost answer says nothing of the bonuses, so it must not empty the list.
                       if (answer)
                           onBonusesUpdated(*answer);
                   });
}

void FriendExchange::onBonusesUpdated(const std::string& body)
{
    std::vector<FriendBonus> bonuses;
    for (const auto& [bonus, seen] : WebAnswers::bonuses(body)) {
        engine::log("bonus received! %s %d", bonus.friendId.c_str(), bonus.percent);
        bonuses.push_back(bonus);
        // A bonus that the player took by answering a friend is no news.
        if (!seen && bonus.realSender == bonus.friendId)
            NotificationMenu::instance->bonusProvider().tryAddNotification(bonus);
    }
    // Replaces the whole list, so a bonus that the service no longer lists is gone, and times left
    // start from the values just received.
    m_bonuses = BonusList(std::move(bonuses));
}
