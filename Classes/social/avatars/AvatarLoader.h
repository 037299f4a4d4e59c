#pragma once

#include "engine/core/Lifetime.h"
#include "platform/SocialPlugin.h"
#include "social/avatars/AvatarFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

/// Fetches people's profile pictures one after the other and stores them in the writable folder, where the displays
/// look for them. Each takes two steps: the social network tells the address, and a plain download follows.
/// A stored picture is good for three days.
class AvatarLoader {
public:
    AvatarLoader(platform::SocialPlugin& network, AvatarFolder& folder, std::vector<std::string> ids, int size,
                 std::string prefix);

    /// Adds the ids that it does not have yet.
    void append(const std::vector<std::string>& ids);
    /// A graph answer, which may be meant for another loader.
    void onAvatarNameLoaded(const std::string& tag, const std::string& text);
    /// Stores the picture that has arrived, if any, and goes on to the next.
    void update();

    [[nodiscard]] bool isFinished() const { return m_finished; }

private:
    void loadCurrentAvatar();
    void askForAddress(const std::string& id);
    void onImageDownLoaded(const engine::HttpResponse& response);
    void store(const std::string& bytes);

    platform::SocialPlugin& m_network;
    AvatarFolder& m_folder;
    std::vector<std::string> m_ids;
    int m_size;
    std::string m_prefix;

    std::size_t m_index = 0;
    std::string m_fileName;
    std::string m_awaitedTag;
    std::optional<std::string> m_download;
    bool m_finished = false;
    engine::Lifetime m_lifetime;
};
