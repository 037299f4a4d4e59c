/*
 * Runs the short countdown in which a run can be revived, and takes the payment for it. The
 * constructor settles whether a video or crystals are the price, builds the two buttons and starts
 * the slide in. From then on update() counts m_secondsLeft down and copies the tweened m_y to the
 * node, and isWaitOver() tells when the time is up. A video needs two calls of pay(): one starts
 * it, the next one grants the revive.
 */
#include "display/gui/result/ReviveOffer.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/result/ResultRules.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "social/SocialManager.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float WAIT_SECONDS = 5.f;
constexpr const char* LAST_VIDEO_KEY = "timeOfLastPaidRevive";

constexpr float HIDDEN_Y = -200.f;
constexpr float SHOWN_HEIGHT = 0.19f;
constexpr Vec2 REVIVE_POSITION{-88, -12};
constexpr Vec2 SKIP_POSITION{204, -12};
constexpr Vec2 WAIT_POSITION{0, -112};

/// The no-video notice holds the wait, and so does any other popup that comes up over the offer: the share editor
/// that a tap at the moment of death opens, or a notice of the share. Otherwise the revive would be lost behind it.
bool isCoveredByPopup()
{
    const MenuManager& menus = *MenuManager::instance;
    return std::ranges::any_of(menus.getActiveMenus(), [&menus](const GameScene* screen) {
        return screen && screen != menus.notificationMenu;
    });
}

bool isVideoCoolingDown()
{
    // The sum is made in 64 bits, so a late time plus a long cooldown cannot overflow an int. The
    // last moment still counts as cooling: with a video at 1000 and a cooldown of 600, 1600 is
    // refused and 1601 is free.
    const auto cooldown = static_cast<std::int64_t>(GameConfig::getInstance()->etc().reviveCooldown);
    return GameUtils::getCurrentTime() <= SaveManager::instance->getInt(LAST_VIDEO_KEY) + cooldown;
}

} // namespace

// The kind of payment is fixed here for createCost() and pay() alike, so a cooldown that ends
// while the panel is up does not change the price shown.
ReviveOffer::ReviveOffer(int revivesSoFar, MenuItem::Callback onRevive)
    : m_revivesSoFar(revivesSoFar),
      m_videoOffered(revivesSoFar == 0 && !isVideoCoolingDown()),
      m_secondsLeft(WAIT_SECONDS),
      m_y(HIDDEN_Y)
{
    MenuItem* revive =
        widgets::button("button revive.png", std::move(onRevive), {.pressed = 0.3f, .position = REVIVE_POSITION});
    widgets::withCaption(revive, "Revive",
                         {.font = 2, .outlined = true, .outline = widgets::PLUM, .scale = 0.9f, .position = {112, 66}});
    revive->addChild(createCost(), 1)->setPosition(298, 66);

    MenuItem* skipButton = widgets::button("button skip.png", [this] { skip(); },
                                           {.pressed = 0.3f, .scale = 0.8f, .position = SKIP_POSITION});
    widgets::withCaption(skipButton, "Skip",
                         {.font = 2, .outlined = true, .outline = widgets::PLUM, .scale = 0.9f, .position = {109, 66}});

    addChild(widgets::menu({revive, skipButton}));
    m_waitLabel = addChild(
        widgets::label("", {.outlined = true, .outline = widgets::PLUM, .scale = 0.85f, .position = WAIT_POSITION}));

    // Only x is set directly. The height is tweened in m_y, which update() puts on the node.
    setPositionX(GameUtils::screenWidth / 2);
    animate(this, 630, Ease::ElasticOut).to(m_y, GameUtils::screenHeight * SHOWN_HEIGHT).after(100);
}

Node* ReviveOffer::createCost() const
{
    if (m_videoOffered) {
        Node* cost = widgets::group();
        cost->addChild(widgets::sprite("video icon.png", {.position = {-42, 0}}));
        cost->addChild(
            widgets::label("Watch\nvideo", {.font = 0, .lineHeight = 34, .scale = 0.85f, .position = {34, 0}}));
        return cost;
    }
    AlignedIconText* cost = AlignedIconText::create(
        widgets::sprite("crystall_sprite.png", {.scale = 0.62f}),
        widgets::label("", {.outlined = true, .outline = widgets::PLUM, .scale = 0.9f}), TextAlign::Center);
    cost->setSpacing(-6);
    cost->setText(std::to_string(price()));
    return cost;
}

void ReviveOffer::update(float dt)
{
    // Rounds to the nearest second: 4.4 left shows 4 and 0.5 shows 1. A value that the last frame
    // took below zero shows 0.
    const int shownSeconds = std::max(0, static_cast<int>(std::floor(m_secondsLeft + 0.5f)));
    m_waitLabel->setText("Wait " + std::to_string(shownSeconds));
    if (!isCoveredByPopup())
        m_secondsLeft -= dt;
    setPositionY(m_y);
}

void ReviveOffer::skip()
{
    // Read before the wait is zeroed, and cut to whole seconds: 3.9 is reported as 3.
    const int timeLeft = static_cast<int>(m_secondsLeft);
    reportEvent("Press Result Skip", "Level Complete", "Skip timer", timeLeft, {{"timeLeft", timeLeft}});
    m_secondsLeft = 0.f;
}

void ReviveOffer::leave()
{
    // The slide in may still be running and would go on writing m_y against the slide out.
    tweener().killTweensOf(this);
    animate(this, 200, Ease::QuadInOut).to(m_y, HIDDEN_Y).then([this] { setVisible(false); });
}

int ReviveOffer::price() const
{
    return ResultRules::revivePrice(GameConfig::getInstance()->shop().revivePrices, m_revivesSoFar);
}

bool ReviveOffer::pay()
{
    engine::log("revive %d %d", m_videoOffered, m_videoRequested);
    if (m_videoOffered && !m_videoRequested) {
        engine::log("revive  show vide oads %d", m_videoRequested);
        // Set before the call because the reward may come inside it: a pay() made from there must
        // find the flag set, or it would start a second video.
        m_videoRequested = true;
        // Its reward may revive the run, and so destroy this node, before the call returns.
        SocialManager::instance->showVideoAd(SocialManager::WHEEL_VIDEO);
        return false;
    }

    engine::log("true revive!");
    const bool enough = UpgradeManager::instance->getCrystalls() > price();
    reportEvent("Buy Revive", "Level Complete", "Player buys revive", enough, {{"hasEnoughMoney", enough}});
    // With a video offered, this is reached only on a call after the request, so the revive costs
    // no crystals. The cooldown counts from here, not from the start of the video.
    if (m_videoOffered) {
        SaveManager::instance->saveInt(LAST_VIDEO_KEY, static_cast<int>(GameUtils::getCurrentTime()));
        return true;
    }
    if (!enough)
        return false;
    UpgradeManager::instance->removeCrystalls(price());
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Crystalls, price(), GA_ItemType::Revive, "Revive");
    return true;
}
