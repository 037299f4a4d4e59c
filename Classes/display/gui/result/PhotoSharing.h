#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

/// Saves the result photo in the writable folder and hands it to a social network, behind a "Sharing" cover.
class PhotoSharing {
public:
    static constexpr const char* FILE_NAME = "screenshot.png";

    explicit PhotoSharing(const engine::RenderTexture& picture) : m_picture(picture) {}
    PhotoSharing(const PhotoSharing&) = delete;
    PhotoSharing& operator=(const PhotoSharing&) = delete;
    ~PhotoSharing();

    /// Logs in first if need be; the login then comes back to start().
    void shareOnFacebook();
    /// Shows the text of the post; confirming it comes back to start().
    static void shareOnTwitter(int score);

    void start(bool toTwitter);
    void update();

private:
    /// The cover gets a frame on the screen before the saving holds everything up.
    enum class State { Idle, Covering, Saving };

    void saveAndShare();

    const engine::RenderTexture& m_picture;
    engine::Ref<engine::Node> m_cover;
    State m_state = State::Idle;
    bool m_toTwitter = false;
};
