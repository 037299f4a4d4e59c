#pragma once

#include "objects/GameObject.h"

#include <string>

namespace engine {
class Sprite;
}

/// The line, with a friend's name and picture, that rises through the shaft when the run passes that friend's best.
class FriendScoreInfo : public GameObject {
public:
    /// `avatarName` is a sprite frame, or a file that may still be downloading.
    FriendScoreInfo(const std::string& name, std::string avatarName);

    void update(float dt) override;

private:
    void loadAvatar();

    std::string m_avatarName;
    bool m_avatarLoaded;
    engine::Node* m_content = nullptr;
    engine::Sprite* m_avatar = nullptr;
};
