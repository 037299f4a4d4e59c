/*
 * Four queues of records, each of which feeds messages of one kind. A provider is set up with a
 * layer, a pool size and a message height, and banners also get a weight. createNotification()
 * makes an empty message, and initMessage() later fills the pooled one at an index from the queue.
 * The main difference is when a record leaves: preparing a friend's banner keeps the record, while
 * preparing an achievement, a bonus or the gift takes it out.
 */
#include "display/gui/notifications/NotificationProviders.h"

#include "display/gui/hud/GameHud.h"
#include "display/gui/notifications/AchievementNotificationMessage.h"
#include "display/gui/notifications/BonusNotificationMessage.h"
#include "display/gui/notifications/LikeDislikeNotificationMessage.h"
#include "display/gui/notifications/PrizeNotificationMessage.h"
#include "social/SocialBot.h"
#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"

#include <cmath>

namespace {

constexpr BaseNotificationProvider::Kind bannerKind(float weight = 0.5f)
{
    return {.layer = NotificationMessageLayer::Banners, .poolSize = 3, .messageHeight = 196.f, .weight = weight};
}

/// Taller screens take many more strips.
int stripPoolSize()
{
    // Below 663 units of height the formula gives none, and the overlay would come up empty for every achievement.
    return std::max(static_cast<int>(std::lround(std::pow(GameUtils::screenFactor + 0.15f, 4.f))), 1);
}

// The cast is unchecked, so Message must be the type that the same provider's createNotification()
// makes.
template <typename Message>
Message& pooled(const BaseNotificationProvider& provider, int index)
{
    return static_cast<Message&>(*provider.pool().at(index));
}

} // namespace

FriendNotificationProvider::FriendNotificationProvider() : QueueProvider(bannerKind(0.75f)) {}

void FriendNotificationProvider::initMessage(int index, int order)
{
    pooled<LikeDislikeNotificationMessage>(*this, index).init(m_queue.at(index), order);
}

void FriendNotificationProvider::remove(const SocialNotification& notification)
{
    // The id is read before the removal, since a reference to a queued record would not survive
    // it. The bot saves itself afterwards, and a sender that is not a bot has nothing to save.
    SocialBot* bot = SocialManager::instance->findBot(notification.botId);
    QueueProvider::remove(notification);
    if (bot)
        bot->save();
}

std::vector<SocialNotification> FriendNotificationProvider::getFriendNotificationsForBot(const std::string& botId) const
{
    std::vector<SocialNotification> own = m_queue;
    // Filters a copy, so the queue keeps the other friends' records. An id that nobody has gives
    // an empty list.
    std::erase_if(own, [&](const SocialNotification& notification) { return notification.botId != botId; });
    return own;
}

BaseNotificationMessage* FriendNotificationProvider::createNotification() const
{
    return engine::make<LikeDislikeNotificationMessage>();
}

bool FriendNotificationProvider::hasTheSameInQueue(const SocialNotification& notification) const
{
    // Sender and type alone make a duplicate; a record that differs only in its other fields still
    // counts as queued.
    return std::ranges::any_of(m_queue, [&](const SocialNotification& queued) {
        return queued.senderId == notification.senderId && queued.type == notification.type;
    });
}

// The pool is sized once, at construction. A screen factor of 1.35 gives 1.5 to the fourth power,
// 5.06, so five strips.
AchievementNotificationProvider::AchievementNotificationProvider()
    : QueueProvider({.layer = NotificationMessageLayer::Strips,
                     .poolSize = stripPoolSize(),
                     .messageHeight = SliceNotificationMessage::HEIGHT})
{}

void AchievementNotificationProvider::initMessage(int index, int order)
{
    // Each strip takes its record out, so some records are passed over and wait for the next show.
    if (index >= getQueueSize())
        return;

    // With A, B and C queued, index 0 takes A, index 1 then finds C in the second place, and index
    // 2 returns early with B still waiting.
    const Achievement* achievement = m_queue[index];
    pooled<AchievementNotificationMessage>(*this, index).init(*achievement, order);
    remove(achievement);
}

BaseNotificationMessage* AchievementNotificationProvider::createNotification() const
{
    return engine::make<AchievementNotificationMessage>();
}

BonusNotificationProvider::BonusNotificationProvider() : QueueProvider(bannerKind()) {}

void BonusNotificationProvider::initMessage(int index, int order)
{
    // A copy, because remove() takes the record out of the queue while it is still being compared.
    // The front is right for every index, as each earlier call has removed its own record; the
    // index only picks the pooled message.
    const FriendBonus bonus = m_queue.at(0);
    pooled<BonusNotificationMessage>(*this, index).init(bonus, order);
    remove(bonus);
}

bool BonusNotificationProvider::tryAddNotification(const FriendBonus& bonus)
{
    // A repeat is refused before anything is erased, so it leaves the queue as it was.
    if (hasTheSameInQueue(bonus))
        return false;

    // Bonuses without a bot id are spared, or they would all pass for one friend's and replace
    // each other.
    if (!bonus.botId.empty())
        std::erase_if(m_queue, [&](const FriendBonus& queued) { return queued.botId == bonus.botId; });
    return QueueProvider::tryAddNotification(bonus);
}

BaseNotificationMessage* BonusNotificationProvider::createNotification() const
{
    return engine::make<BonusNotificationMessage>();
}

PrizeNotificationProvider::PrizeNotificationProvider() : QueueProvider(bannerKind())
{
    setMenuLimit(nullptr);
}

void PrizeNotificationProvider::initMessage(int index, int order)
{
    SaveManager::instance->saveInt("hasFreeGift", 1);
    SaveManager::instance->flush();
    pooled<PrizeNotificationMessage>(*this, index).init(m_queue.at(0), order);
    removeAll();
}

bool PrizeNotificationProvider::canShow(const GameScene* scene) const
{
    return checkMenu(scene) && GameHud::instance && GameHud::instance->hasShownEnd();
}

BaseNotificationMessage* PrizeNotificationProvider::createNotification() const
{
    return engine::make<PrizeNotificationMessage>();
}
