#pragma once

#include <string_view>

/// Values chosen when the game is built. Each is the CMake cache variable of its name with "BRACKENFOLD_" in front;
/// see cmake/BuildSettings.cmake.
namespace BuildSettings {

/// Changing either makes every existing save unreadable.
extern const std::string_view SAVE_SALT;
extern const std::string_view SAVE_VERSION;

/// Secret: shared with the web service, and never logged.
extern const std::string_view REQUEST_SALT;

/// The credentials that the host's services are started with. The secret key is never logged.
extern const std::string_view AD_APP_ID;
extern const std::string_view ANALYTICS_GAME_KEY;
extern const std::string_view ANALYTICS_SECRET_KEY;

extern const std::string_view SHARE_LINK;
extern const std::string_view APP_LINK;

} // namespace BuildSettings
