/*
 * Runs the overlay that shows waiting notifications in two layers, strips and banners. Providers
 * own the queues and the message pools; the overlay keeps plain pointers to both. needShow()
 * decides whether there is something to bring up, show() clears the old messages and shares out
 * the room, and update() then moves the messages and fits the backdrop and the main menu's logo to
 * them. Presses come back from the messages and remove the answered record from its queue.
 * MainMenu::instance must exist while the overlay is shown and updated.
 */
#include "display/gui/notifications/NotificationMenu.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/AnimatedNotificationMessage.h"
#include "display/gui/notifications/MessageBudget.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/core/Log.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "upgrade/Achievement.h"
#include "utils/ZOrder.h"

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;
using enum NotificationMessageLayer;

namespace {

constexpr int MENU_LAYER = 4;
/// How much of the screen's height each message layer may fill.
constexpr float ROOM = 0.6f;

constexpr float BACKDROP_TOP = 63.f;
constexpr float BACKDROP_SCALE = 2.f / 3;

bool isStaying(const BaseNotificationMessage* message)
{
    return message->isShown() && !message->isHiding();
}

} // namespace

NotificationMenu::NotificationMenu() : GameScene("NotificationMenu", MENU_LAYER, ZOrder::END_ANIMATION + 100'000)
{
    instance = this;
    // Reset before addProvider() fills the pools, so that the messages of each new overlay are
    // numbered from 0.
    BaseNotificationMessage::freeId = 0;
    // The nodes come first, because the backdrop and later the messages are attached to them.
    for (MessageLayer& layer : m_layers)
        layer.node = addChild(Node::create());
    m_backdrop =
        layerNode(Strips).addChild(widgets::panel("black 9slice.png", {},
                                                  {.anchor = Vec2{0.5f, 1},
                                                   .scale = BACKDROP_SCALE,
                                                   .position = {0.5f * screenWidth, screenHeight - BACKDROP_TOP},
                                                   .opacity = 204}));
    addProvider(m_friends);
    addProvider(m_achievements);
    addProvider(m_bonuses);
    addProvider(m_prizes);

    // The tap that wakes an idle main menu, and with it the overlay, is not meant for a message. A tap on a message is
    // kept from a button that it covers, but the main menu still hears of it, and closes its panels.
    setTouchListener({.onBegan =
                          [this](const Touch& touch, Event&) {
                              if (!isVisible() || !messageAt(touch.location))
                                  return false;
                              if (MainMenu::instance && MainMenu::instance->getIsActive())
                                  MainMenu::instance->onTap(touch.location);
                              return true;
                          },
                      .onEnded =
                          [this](const Touch& touch, Event&) {
                              // Looked up again where the finger is lifted, so the tap goes to the
                              // message that is there by then, or to none.
                              if (BaseNotificationMessage* message = messageAt(touch.location))
                                  message->clickCallback();
                          },
                      .swallows = true});

    // Achievements that are already new when the overlay is made are queued here.
    for (const auto& achievement : AchievementMenu::instance->getAchievements()) {
        if (achievement->isNew())
            m_achievements.tryAddNotification(achievement.get());
    }
}

NotificationMenu::~NotificationMenu()
{
    instance = nullptr;
}

void NotificationMenu::addProvider(BaseNotificationProvider& provider)
{
    MessageLayer& layer = m_layers[static_cast<int>(provider.kind().layer)];
    // The pool has to be filled before its messages are listed below. It is not changed afterwards
    // and its Refs keep the messages alive, so the plain pointers stay valid.
    provider.init();
    m_providers.push_back(&provider);
    layer.providers.push_back(&provider);
    for (const Ref<BaseNotificationMessage>& message : provider.pool()) {
        m_messages.push_back(message.get());
        layer.messages.push_back(message.get());
    }
}

bool NotificationMenu::needShow(const GameScene* scene) const
{
    const MainMenu& mainMenu = *MainMenu::instance;
    // The overlay comes up at most once for each showing of the main menu: after it was shown at
    // count 3, this refuses until the count has changed.
    if (getIsActive() || (mainMenu.getIsActive() && mainMenu.getShowCount() == m_mainMenuShowCount))
        return false;
    if (ResultMenu::instance && !ResultMenu::instance->isPrizeNotificationEnabled())
        return false;
    return std::ranges::any_of(m_providers, [&](const auto* provider) { return provider->hasQueue(scene); });
}

void NotificationMenu::show()
{
    engine::log("star show notification menu");
    GameScene::show();
    m_hiding = false;
    // Messages are made from the queues further down, so the shuffle has to come before that. It
    // also ends the oldest-first order of the records.
    for (BaseNotificationProvider* provider : m_providers)
        provider->shuffleQueue();
    if (MainMenu::instance->getIsActive())
        m_mainMenuShowCount = MainMenu::instance->getShowCount();
    SocialManager::instance->loadFriendAvatars();

    engine::log("killing old messages...");
    // Frees every pooled message, because prepareMessages() starts again at index 0 of each pool.
    for (BaseNotificationMessage* message : m_messages)
        message->kill();
    engine::log("calculating amount...");
    // Strips first: the banners start below however many there are.
    for (const MessageLayer& layer : m_layers)
        prepareMessages(layer);
    // Coming up empty is treated as an error; callers are expected to ask needShow() first.
    check(getActiveMessageCount() > 0);

    MainMenu::instance->hideLogo();
    // Puts the messages and the backdrop in place now, without waiting for the next frame.
    update(0.f);
    engine::log("end show notification menu");
}

void NotificationMenu::prepareMessages(const MessageLayer& layer)
{
    std::vector<MessageClaim> claims;
    for (const BaseNotificationProvider* provider : layer.providers) {
        const BaseNotificationProvider::Kind& kind = provider->kind();
        // A provider that may not show now still gets a claim, with nothing waiting, so that
        // counts[i] keeps belonging to providers[i].
        claims.push_back({provider->canShow(nullptr) ? provider->getQueueSize() : 0, kind.poolSize, kind.messageHeight,
                          kind.weight});
    }

    const std::vector<int> counts = precalcMessages(claims, ROOM * screenHeight);
    int order = 0;
    // Goes backwards, so the provider added last gets the first places: counts of 2 and 1 give
    // order 0 to the second provider and 1 and 2 to the first. The test comes before the
    // decrement, which lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = counts.size(); i-- > 0;) {
        for (int index = 0; index < counts[i]; ++index)
            layer.providers[i]->initMessage(index, order++);
    }
}

void NotificationMenu::update(float dt)
{
    GameScene::update(dt);
    for (BaseNotificationMessage* message : m_messages) {
        if (message->isShown())
            message->update(dt);
    }

    // The overlay is seen only along with the main menu's buttons; hidden, it takes no taps, but
    // its messages are still updated.
    setVisible(MainMenu::instance->areButtonsShown());
    // Messages on their way out do not count, so the logo returns while the last of them is still
    // leaving.
    if (std::ranges::none_of(m_messages, isStaying))
        MainMenu::instance->showLogo();
    updateBackdrop();

    // Here even a leaving message counts, so the overlay stays until the last one is detached. The
    // m_hiding test makes the request go out only once.
    if (!m_hiding && getActiveMessageCount() == 0 && GameHud::instance && GameHud::instance->hasShownEnd())
        prepareToHide();
}

void NotificationMenu::updateBackdrop()
{
    // Finds the lowest edge of the strips that stay, with a margin of 16. Without any it remains
    // at the top of the screen, the height becomes -63 and the backdrop is hidden.
    float bottom = screenHeight;
    for (const BaseNotificationMessage* strip : messages(Strips)) {
        if (isStaying(strip))
            bottom = std::min(bottom, strip->getPositionY() - 0.5f * strip->getHeight() - 16);
    }

    // On a screen 768 high, a strip of height 60 centred at 700 gives a bottom of 654 and a height
    // of 51.
    const float height = screenHeight - BACKDROP_TOP - bottom;
    m_backdrop->setVisible(height > 0.f);
    // The panel is scaled by 2/3, so its content size is divided by that: a height of 51 needs
    // 76.5.
    m_backdrop->setContentSize(Size{screenWidth - 24, std::max(height, 0.f)} / BACKDROP_SCALE);
}

void NotificationMenu::prepareToHide()
{
    // From here on answers and achievement presses are ignored, until show() clears the flag.
    m_hiding = true;
    MenuManager::instance->hide(this);
}

void NotificationMenu::hideMessages()
{
    // Strips leave to the left and banners to the right. Nothing is pushed, since the whole column
    // goes.
    for (BaseNotificationMessage* strip : messages(Strips))
        strip->hide(-1, false);
    for (BaseNotificationMessage* banner : messages(Banners))
        banner->hide(1, false);
}

void NotificationMenu::answer(const SocialNotification& notification, bool like)
{
    if (m_hiding)
        return;

    SocialManager::instance->answerNotification(notification, like);
    SoundManager::getInstance()->playButtonPress();
    // The record is removed only after it has been answered. The queue is searched by equality, so
    // the banner's own copy will do.
    m_friends.remove(notification);
}

void NotificationMenu::onAchievementPress(const Achievement* achievement)
{
    // The achievements lead back to the main menu, which must not come up over a run.
    if (m_hiding || LevelScene::instance)
        return;

    SoundManager::getInstance()->playButtonPress();
    MenuManager::instance->show(AchievementMenu::instance);
    // Taken off the queue so that an achievement the player has followed up is not announced
    // again.
    m_achievements.remove(achievement);
}

bool NotificationMenu::checkTouch(Vec2 point) const
{
    return getIsActive() && messageAt(point);
}

BaseNotificationMessage* NotificationMenu::messageAt(Vec2 point) const
{
    // Banners are asked before strips, and within a layer the highest z order wins. At equal z
    // orders the message listed first is kept.
    for (const NotificationMessageLayer layer : {Banners, Strips}) {
        BaseNotificationMessage* topmost = nullptr;
        for (BaseNotificationMessage* message : messages(layer)) {
            if (message->isInClickArea(point) && (!topmost || message->getZOrder() > topmost->getZOrder()))
                topmost = message;
        }
        if (topmost)
            return topmost;
    }
    return nullptr;
}

int NotificationMenu::getActiveMessageCount() const
{
    return getActiveMessageCount(Strips) + getActiveMessageCount(Banners);
}

int NotificationMenu::getActiveMessageCount(NotificationMessageLayer layer) const
{
    int count = 0;
    for (const BaseNotificationProvider* provider : messageLayer(layer).providers)
        count += provider->getActiveMessageCount();
    return count;
}

int NotificationMenu::getQueueMessageCount() const
{
    // Counts all waiting records, including those of providers that may not show on the present
    // screen.
    int count = 0;
    for (const BaseNotificationProvider* provider : m_providers)
        count += provider->getQueueSize();
    return count;
}

bool NotificationMenu::hasHintMessages() const
{
    return getIsActive() && std::ranges::any_of(banners(), [](const AnimatedNotificationMessage* banner) {
               return banner->isShown() && banner->isHintOpen();
           });
}

void NotificationMenu::hideAllAnimInfos()
{
    for (AnimatedNotificationMessage* banner : banners())
        banner->hideInfo();
}

int NotificationMenu::getMaxAnimZ() const
{
    // The result stays at -100 unless a banner lies higher. Pooled banners that are off the screen
    // are compared as well.
    int highest = -100;
    for (const BaseNotificationMessage* banner : messages(Banners))
        highest = std::max(highest, banner->getZOrder());
    return highest;
}

Node& NotificationMenu::layerNode(NotificationMessageLayer layer) const
{
    return *messageLayer(layer).node;
}

const std::vector<BaseNotificationMessage*>& NotificationMenu::messages(NotificationMessageLayer layer) const
{
    return messageLayer(layer).messages;
}

const NotificationMenu::MessageLayer& NotificationMenu::messageLayer(NotificationMessageLayer layer) const
{
    // The layer's enum value is the index, so a new layer needs its own place in m_layers.
    return m_layers[static_cast<int>(layer)];
}

std::vector<AnimatedNotificationMessage*> NotificationMenu::banners() const
{
    std::vector<AnimatedNotificationMessage*> result;
    // The cast is unchecked: every provider of the banner layer has to make messages derived from
    // AnimatedNotificationMessage.
    for (BaseNotificationMessage* message : messages(Banners))
        result.push_back(static_cast<AnimatedNotificationMessage*>(message));
    return result;
}
