/*
 * Draws one cell of the friends column and handles its touches. The kind is settled in the
 * constructor, and invite cells return early there, so their avatar, mark and bonus label stay
 * null and other methods check for that. update() reads the online state and the bonus from
 * SocialManager each time, so changes show without a rebuild.
 */
#include "display/gui/friends/FriendIcon.h"

#include "display/gui/Avatar.h"
#include "display/gui/Widgets.h"
#include "social/SocialBot.h"
#include "social/SocialManager.h"

using namespace engine;

namespace {

constexpr float BONUS_Y = -75.f;
constexpr float BONUS_SCALE = 0.96f;
constexpr float PRESSED_BRIGHTNESS = 0.3f;

} // namespace

// A bot takes precedence over the id: ("", bot) makes a Bot cell with the bot's own id, ("42",
// nullptr) a Friend cell and ("", nullptr) an Invite cell.
FriendIcon::FriendIcon(const std::string& id, const SocialBot* bot)
    : m_cellKind(bot          ? Kind::Bot
                 : id.empty() ? Kind::Invite
                              : Kind::Friend),
      m_id(bot ? bot->getId() : id)
{
    // Made for friends too, though hidden, because its size becomes the cell's size.
    m_inviteButton = addChild(widgets::tintSprite(CELL_FRAME));
    m_inviteButton->setVisible(isEmpty());
    setContentSize(m_inviteButton->getContentSize());
    if (isEmpty())
        return;

    m_avatar = addChild(make<Avatar>(Avatar::LARGE_PLACEHOLDER, AVATAR_SIZE));
    m_avatar->showPicture(bot ? bot->getAvatar() : AvatarFiles::largePath(id));
    m_onlineMark = addChild(widgets::sprite("online_icon.png", {.position = {-55, 55}}));
    m_bonusLabel = addChild(widgets::label("+100%", {.font = 2, .outlined = true, .outline = {214, 96, 12}}));
    fit(1.f);
    FriendIcon::update(0.f);
}

// The label takes the factor on top of the cell's scale: at 0.5 it gets 0.48 inside a halved cell,
// so 0.24 in all.
void FriendIcon::fit(float factor)
{
    setScale(factor);
    if (m_bonusLabel)
        widgets::place(m_bonusLabel, {.scale = BONUS_SCALE * factor, .position = {0, BONUS_Y * factor}});
}

void FriendIcon::update(float dt)
{
    if (isEmpty())
        return;

    m_avatar->update(dt);
    // Simulated friends are always there.
    m_onlineMark->setVisible(m_cellKind == Kind::Bot || SocialManager::instance->getFriendDataById(m_id).online);

    const int bonus = getBonus();
    m_bonusLabel->setVisible(bonus > 0);
    if (bonus > 0)
        m_bonusLabel->setText("+" + std::to_string(bonus) + "%");
}

int FriendIcon::getBonus() const
{
    if (m_cellKind == Kind::Friend)
        return SocialManager::instance->getBonusById(m_id);

    // An unknown bot counts as no bonus, which hides the label.
    const SocialBot* bot = SocialManager::instance->findBot(m_id);
    return bot ? bot->getPlayerBonus() : 0;
}

void FriendIcon::inviteFriends()
{
    SocialManager& social = *SocialManager::instance;
    if (social.isFacebookLogged())
        social.inviteFriends();
    else
        social.loginOnFacebook(FacebookActionAfterLogin::InviteFriends);
}

bool FriendIcon::isOnInviteButton(Vec2 point) const
{
    // The button's box is in this cell's space, hence the conversion of the world point.
    return isEmpty() && m_inviteButton->getBoundingBox().contains(convertToNodeSpace(point));
}

void FriendIcon::onTouchBegan(Vec2 point)
{
    if (isOnInviteButton(point))
        m_inviteButton->setBrightness(PRESSED_BRIGHTNESS);
}

void FriendIcon::onTouchMoved(Vec2 point)
{
    if (!isOnInviteButton(point))
        m_inviteButton->resetColor();
}

void FriendIcon::onTouchEnded(Vec2 point, bool wasTap)
{
    // The press ends in either case, also when a drag or a release elsewhere means no invitation.
    m_inviteButton->resetColor();
    if (wasTap && isOnInviteButton(point))
        inviteFriends();
}
