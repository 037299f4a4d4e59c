#pragma once

#include <string>

namespace platform {

enum class ShareTarget { Unknown, Twitter };

enum class ShareState { None, Unknown, Begin, Success, Fail, Cancelled, PanelShown, PanelItemSelected, PanelCancelled };

struct ShareRequest {
    std::string text;
    std::string title;
    std::string image;
    std::string link;
    ShareTarget target = ShareTarget::Unknown;
    bool showDialog = false;
};

struct ShareAnswer {
    ShareState state = ShareState::None;
    std::string error;
    ShareTarget target = ShareTarget::Unknown;
};

/// Hears how a post is getting on. The call may come from any thread.
class ShareListener {
public:
    virtual ~ShareListener() = default;

    virtual void onShareState(const ShareAnswer& answer) = 0;
};

/// Posts a message with a picture to a service that the player need not be logged in to through the game.
class SharePlugin {
public:
    virtual ~SharePlugin() = default;

    virtual void init() = 0;
    /// Once this returns, the previous listener is never called again. Null is allowed.
    virtual void setListener(ShareListener* listener) = 0;
    virtual void share(const ShareRequest& request) = 0;
};

} // namespace platform
