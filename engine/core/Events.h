#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view EVENT_COME_TO_BACKGROUND = "event_come_to_background";
inline constexpr std::string_view EVENT_COME_TO_FOREGROUND = "event_come_to_foreground";
/// For hosts whose GL context can be lost; a desktop's never is.
inline constexpr std::string_view EVENT_RENDERER_RECREATED = "event_renderer_recreated";

/// Named announcements without a payload.
class Events {
public:
    /// The handler is called, lowest priority first, for as long as `owner` lives.
    void listen(std::string_view name, const Lifetime& owner, std::function<void()> handler, int priority = 0);
    void dispatch(std::string_view name);

private:
    struct Listener {
        std::string name;
        Lifetime::Watch owner;
        std::function<void()> handler;
        int priority;
    };

    std::vector<Listener> m_listeners;
};

} // namespace engine
