#pragma once

#include "engine/scene/Node.h"
#include "social/avatars/AvatarFiles.h"

#include <string>

class Avatar;
class SocialBot;
class TintSprite;
namespace engine {
class Label;
}

/// One cell of the friends panel: a friend's picture with the online mark and the bonus that the friend grants,
/// or, for nobody, a button that invites somebody.
class FriendIcon : public engine::Node {
public:
    static constexpr const char* FRIEND_AVATAR_FILE_PREFIX = AvatarFiles::LARGE_PREFIX;
    static constexpr const char* CELL_FRAME = "friends cell.png";
    static constexpr float AVATAR_SIZE = 150.f;

    /// A real friend has an id, a simulated one a bot, and an invite cell neither.
    [[nodiscard]] static FriendIcon* create(const std::string& id, const SocialBot* bot)
    {
        return engine::make<FriendIcon>(id, bot);
    }

    FriendIcon(const std::string& id, const SocialBot* bot);

    void update(float dt) override;
    /// Scales the cell for a column of smaller cells.
    void fit(float factor);

    [[nodiscard]] bool isEmpty() const { return m_cellKind == Kind::Invite; }
    static void inviteFriends();

    // The panel's touches, in world space.
    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point, bool wasTap);

private:
    enum class Kind { Invite, Bot, Friend };

    [[nodiscard]] bool isOnInviteButton(engine::Vec2 point) const;
    [[nodiscard]] int getBonus() const;

    Kind m_cellKind;
    std::string m_id; ///< The friend's or the simulated friend's.
    Avatar* m_avatar = nullptr;
    TintSprite* m_inviteButton = nullptr;
    engine::Label* m_bonusLabel = nullptr;
    engine::Node* m_onlineMark = nullptr;
};
