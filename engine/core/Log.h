#pragma once

#include <source_location>
#include <string_view>

namespace engine {

/// Writes one line to the log, formatted as by printf. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// The non-fatal assertion: logs the message and the place when the condition fails, and goes on.
/// Returns the condition, so that `if (!check(...)) return;` reads well.
bool check(bool condition, std::string_view message = "Assert error!",
           std::source_location where = std::source_location::current());

/// Says that a picture, animation, layer, sound or font was asked for and is not there.
void reportMissingAsset(std::string_view kind, std::string_view name);

} // namespace engine
