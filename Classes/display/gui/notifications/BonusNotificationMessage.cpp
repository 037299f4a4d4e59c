/*
 * Builds a bonus banner once and refills it for each record that it shows. The constructor makes
 * the avatar, the text, the confirm button and the hint; init() then copies the record, starts the
 * base banner and sets the picture and wording. The sign of the bonus percentage picks between the
 * two versions of every text. The confirm button takes the record out of the provider's queue and
 * sends the banner away.
 */
#include "display/gui/notifications/BonusNotificationMessage.h"

#include "display/gui/Avatar.h"
#include "display/gui/Widgets.h"
#include "display/gui/notifications/BannerParts.h"
#include "display/gui/notifications/NotificationMenu.h"

using namespace engine;
using namespace BannerParts;

namespace {

constexpr float TITLE_SIZE = 35.34f;
constexpr float TEXT_SIZE = 37.2f;
constexpr float HINT_SIZE = 39.f;

} // namespace

BonusNotificationMessage::BonusNotificationMessage()
    : AnimatedNotificationMessage(NotificationMessageType::Bonus, Skin::Bonus)
{
    m_avatar = face().addChild(
        widgets::place(make<Avatar>(Avatar::LARGE_PLACEHOLDER, 66.6f), {.position = {-600, 8}, .z = 1}));
    m_text = face().addChild(widgets::place(RichText::create({520, 204}), {.position = {-273, -42}, .z = 1}));
    m_text->setLineHeight(36);
    face().addChild(widgets::menu({widgets::button("button yes small.png", [this] { confirm(); })}, {-90, 9}, 1));

    m_hint = hintPanel().addChild(widgets::place(RichText::create({480, 170}), {.position = {408, -144}, .z = 1}));
    m_hint->setLineHeight(48);
}

void BonusNotificationMessage::init(const FriendBonus& bonus, int order)
{
    // A copy is kept because confirm() later looks the record up in the queue by equality.
    m_bonus = bonus;
    AnimatedNotificationMessage::init(order, {{"bonusValue", bonus.percent},
                                              {"friendId", bonus.friendId},
                                              {"realSender", bonus.realSender},
                                              {"login", bonus.login},
                                              {"isBot", !bonus.botId.empty()}});
    hintTab().setPositionX(-340);
    m_avatar->showPicture(avatarSource(bonus.botId, bonus.realSender));
    fillTexts();
}

void BonusNotificationMessage::fillTexts()
{
    // A percentage of 5 gives "very generous" and " +5%", in green; 0 gives "quite jealous" and "
    // no bonus", in red.
    const bool liked = m_bonus.percent > 0;
    const std::string mood = liked ? " are very generous" : " are quite jealous";
    const std::string gift = liked ? " +" + std::to_string(m_bonus.percent) + "%" : " no bonus";
    m_text->setElements(
        {words("you beat your friend's score!\n", Color::WHITE, TITLE_SIZE),
         words("   they" + mood + "\n", {255, 202, 41}, TEXT_SIZE),
         words("   and gave you" + gift, liked ? Color{162, 255, 100} : Color{255, 145, 145}, TEXT_SIZE)});

    const auto plain = [](const char* text) { return words(text, PLAIN, HINT_SIZE); };
    const auto verdict = [liked](const char* good, const char* bad) {
        return words(liked ? good : bad, liked ? GREEN : RED, HINT_SIZE);
    };
    m_hint->setElements({plain("you beat your friend's score\n"), plain(liked ? "and " : "but "), plain("they "),
                         verdict(" liked", " disliked"), plain(" that\nsharing"), verdict(" bonus", " no bonus"),
                         plain(" with you ")});
}

void BonusNotificationMessage::update(float dt)
{
    AnimatedNotificationMessage::update(dt);
    m_avatar->update(dt);
}

void BonusNotificationMessage::confirm()
{
    // Presses count only while the banner stands still. Once it is hiding, a second press could
    // otherwise take out another record equal to this one.
    if (isHiding() || m_moving)
        return;

    // The base hide() does not touch the queue, so the record has to be removed here or it would
    // stay waiting for a later showing.
    NotificationMenu::instance->bonusProvider().remove(m_bonus);
    hide(GameUtils::randomSign(), true);
}
