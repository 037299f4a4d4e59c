/*
 * Shows that a friend has beaten the player's daily or overall score and takes the player's
 * answer. The constructor builds the face and the hint once; init() fills them for each record,
 * since the banner is pooled. While the banner is shown, update() drives the avatar, the hint that
 * opens by itself and the pulsing buttons. Either button ends in answer(), which passes the record
 * to the overlay, sends the banner off and then saves and reports the choice.
 */
#include "display/gui/notifications/LikeDislikeNotificationMessage.h"

#include "display/gui/Avatar.h"
#include "display/gui/Widgets.h"
#include "display/gui/notifications/BannerParts.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "engine/core/Utf8.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"

#include <cmath>

using namespace engine;
using namespace BannerParts;

namespace {

constexpr std::size_t MAX_NAME_CHARACTERS = 10;
constexpr float HINT_SIZE = 40.f;
constexpr float SCORE_SCALE = 0.95f;

constexpr float PULSE_SPEED = 10.f;
constexpr float PULSE_PERIOD = 4.f;

RichText::Element plain(const char* text)
{
    return words(text, PLAIN, HINT_SIZE);
}

RichText::Element percentage(int percent)
{
    return words(" " + std::to_string(percent) + "% ", {255, 211, 41}, HINT_SIZE);
}

RichText* hintText(float x)
{
    RichText* text = RichText::create({387.5f, 250});
    text->setAlignment(TextAlign::Center);
    text->setLineHeight(44);
    return widgets::place(text, {.scale = 0.8625f, .position = {x, -166}, .z = 1});
}

/// Up and down again in the first half of the period, and nothing in the second.
float pulseStrength(float phase)
{
    // A triangle with its peak at phase 1: phases 0, 0.5, 1 and 2 give 0, 0.5, 1 and 0, and from 2
    // to 4 the difference goes below zero and is cut off.
    return std::max(0.f, 1.f - std::abs(std::fmod(phase, PULSE_PERIOD) - 1.f));
}

} // namespace

LikeDislikeNotificationMessage::LikeDislikeNotificationMessage()
    : AnimatedNotificationMessage(NotificationMessageType::Friend, Skin::Daily)
{
    buildFace();
    buildHint();
}

void LikeDislikeNotificationMessage::buildFace()
{
    m_avatar = face().addChild(
        widgets::place(make<Avatar>(Avatar::LARGE_PLACEHOLDER, 111.f), {.position = {-555, 6}, .z = 1}));
    // The sentence is split into two labels, one above the other, because each has its own height
    // on the banner.
    for (const auto& [text, y] : {std::pair{"Your friend", 30.f}, std::pair{"beats you!", -16.f}}) {
        face().addChild(widgets::label(
            text, {.outlined = true, .outline = widgets::PLUM, .scale = 0.7f, .position = {-412, y}, .z = 1}));
    }
    m_score = face().addChild(widgets::label(
        "", {.outlined = true, .color = {255, 211, 41}, .outline = widgets::PLUM, .position = {-278, 6}, .z = 1}));

    m_likeButton = widgets::button("Like0001.png", [this] { answer(true); }, {.pressed = -0.4f, .position = {-172, 6}});
    m_dislikeButton =
        widgets::button("dislike0001.png", [this] { answer(false); }, {.pressed = -0.4f, .position = {-76, 6}});
    face().addChild(widgets::menu({m_likeButton, m_dislikeButton}, {}, 1));
}

void LikeDislikeNotificationMessage::buildHint()
{
    hintPanel().addChild(widgets::sprite("banner score info line.png", {.position = {340, -154}, .z = 1}));
    m_beatenText = hintPanel().addChild(
        widgets::label("", {.font = 0, .outlined = true, .kerning = 4, .scale = 0.9f, .position = {340, -34}, .z = 1}));
    // The two columns stand 159 to the left and right of the dividing line at 340.
    m_likeHint = hintPanel().addChild(hintText(181));
    m_dislikeHint = hintPanel().addChild(hintText(499));
}

void LikeDislikeNotificationMessage::init(const SocialNotification& notification, int order)
{
    m_notification = notification;
    AnimatedNotificationMessage::init(order, {{"socialNotificationType", notification.type},
                                              {"senderId", notification.senderId},
                                              {"senderLogin", notification.senderLogin},
                                              {"score", notification.score},
                                              {"beatenScore", notification.beatenScore},
                                              {"stringData", notification.stringData},
                                              {"isBot", !notification.botId.empty()}});

    // Set for every record, because the pooled banner may still wear the skin of the one it showed
    // before.
    setSkin(notification.type == SocialNotification::OVERALL ? Skin::Overall : Skin::Daily);
    m_avatar->showPicture(avatarSource(notification.botId, notification.senderId), 74);
    m_score->setText(std::to_string(notification.score));
    // The label is reused, so its scale is set afresh for each score before the width is limited
    // to 100.
    m_score->setScale(SCORE_SCALE);
    widgets::limitWidth(*m_score, 100);
    fillHint();

    // The counter is kept by the save manager, so the hint opens by itself only on the showing
    // that brings it to 1. Both flags are assigned on every init(), which also ends the pulsing
    // when the same banner is used again.
    m_hintDue = SaveManager::instance->increment("likeDislikeMessageShowCountKey") == 1;
    m_pulsing = m_hintDue;
}

void LikeDislikeNotificationMessage::fillHint()
{
    const bool overall = m_notification.type == SocialNotification::OVERALL;
    m_beatenText->setText(overall ? "your overall score is beaten!" : "your daily score is beaten!");
    m_beatenText->setOutlineColor(overall ? Color{247, 84, 0} : Color{33, 105, 187});

    const ScoresConfig& scores = GameConfig::getInstance()->scores();
    // A long name would upset the line breaks of the narrow hint columns, so "Maximiliana" is cut
    // to "Maximilian".
    const RichText::Element name =
        words(utf8::prefix(m_notification.senderLogin, MAX_NAME_CHARACTERS), Color::WHITE, 37);
    // Liking promises the small bonus to both sides.
    m_likeHint->setElements({plain("press"), words(" GREEN ", GREEN, HINT_SIZE), plain("button\nto receive"),
                             percentage(scores.smallFriendBonus), plain("bonus\n"), name, plain(" will get \n"),
                             percentage(scores.smallFriendBonus), plain("as well")});
    // Disliking promises the big bonus to the player and nothing to the friend.
    m_dislikeHint->setElements({plain("press"), words("  RED  ", RED, HINT_SIZE), plain("button\nto receive"),
                                percentage(scores.bigFriendBonus), plain("bonus\n"), name, plain(" will get \n"),
                                words("nothing", RED, HINT_SIZE)});
}

void LikeDislikeNotificationMessage::update(float dt)
{
    AnimatedNotificationMessage::update(dt);
    m_avatar->update(dt);
    // Waits until the banner has come to rest. The flag is cleared first, so the hint is opened
    // once and the player can close it for good.
    if (m_hintDue && isAtRest()) {
        m_hintDue = false;
        showInfo();
    }
    pulseButtons(dt);
}

void LikeDislikeNotificationMessage::pulseButtons(float dt)
{
    // The phase grows by 10 a second and wraps at 4, which makes a cycle of 0.4 seconds: from 3.8,
    // a frame of 0.05 seconds leads to 4.3 and so to 0.3.
    m_pulsePhase = std::fmod(m_pulsePhase + PULSE_SPEED * dt, PULSE_PERIOD);
    // They take turns.
    const float like = m_pulsing ? pulseStrength(m_pulsePhase) : 0.f;
    // Half a period ahead of the other button: at phase 1 the like button is at full strength and
    // this one at 0, at phase 3 it is the other way round.
    const float dislike = m_pulsing ? pulseStrength(m_pulsePhase + 0.5f * PULSE_PERIOD) : 0.f;
    // The tint is applied at strength 0 too, so that a button loses its colour when the pulsing is
    // off.
    widgets::normalPicture(*m_likeButton).setTint(like, 155, 255, 140);
    widgets::normalPicture(*m_dislikeButton).setTint(dislike, 255, 112, 112);
}

void LikeDislikeNotificationMessage::answer(bool like)
{
    // The buttons can still be pressed while the banner leaves; this keeps a record from being
    // answered twice.
    if (isHiding())
        return;

    if (like)
        NotificationMenu::instance->onLikePress(m_notification);
    else
        NotificationMenu::instance->onDislikePress(m_notification);
    // A like leaves to the left and a dislike to the right, and the banners below close up.
    hide(like ? -1 : 1, true);

    // Raised by both answers, and flushed at once.
    SaveManager::instance->increment("likes");
    SaveManager::instance->flush();
    SocialEvent::Parameters parameters = eventParameters();
    parameters.emplace("isLike", like);
    // Reported directly, not through reportMessageEvent(), because the event's value is the answer
    // here and not the message's id.
    reportEvent("Press Like Dislike Button", "Notification", "Press", like, parameters);
}
