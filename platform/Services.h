#pragma once

#include "platform/AnalyticsPlugin.h"
#include "platform/JavaBridge.h"
#include "platform/SharePlugin.h"
#include "platform/SocialPlugin.h"

namespace platform {

/// Everything that the host app provides. None is null, and the host keeps all four alive for as long as the game.
struct Services {
    JavaBridge* java = nullptr;
    SocialPlugin* social = nullptr;
    SharePlugin* share = nullptr;
    AnalyticsPlugin* analytics = nullptr;
};

} // namespace platform
