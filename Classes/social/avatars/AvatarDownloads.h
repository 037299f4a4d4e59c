#pragma once

#include "social/avatars/AvatarFiles.h"
#include "social/avatars/AvatarLoader.h"

#include <optional>

/// The two avatar loaders, one for leaderboards and one for friends. Each exists only while it has work.
class AvatarDownloads {
public:
    explicit AvatarDownloads(platform::SocialPlugin& network) : m_network(network) {}

    void update();
    void loadForLeaderboard(const std::vector<std::string>& ids);
    /// Does nothing while the friends' loader is at work: the ids wait for a call after it has finished.
    void loadForFriends(const std::vector<std::string>& ids);
    void onAvatarNameLoaded(const std::string& tag, const std::string& text);

private:
    platform::SocialPlugin& m_network;
    AvatarFolder m_folder;
    std::optional<AvatarLoader> m_leaderboard;
    std::optional<AvatarLoader> m_friends;
};
