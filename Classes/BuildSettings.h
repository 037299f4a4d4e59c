#pragma once

#include <string_view>

/// Values chosen when the game is built. Each is the CMake cache variable of its name with "BRACKENFOLD_" in front;
/// see cmake/BuildSettings.cmake.
namespace BuildSettings {

/// Changing either makes every existing save unreadable.
extern const std::string_view SAVE_SALT;
extern const std::string_view SAVE_VERSION;

} // namespace BuildSettings
