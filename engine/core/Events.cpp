/*
 * Keeps listeners sorted by priority and calls those of a given name whose owners still live.
 */
#include "engine/core/Events.h"

#include <algorithm>

namespace engine {

void Events::listen(std::string_view name, const Lifetime& owner, std::function<void()> handler, int priority)
{
    std::erase_if(m_listeners, [](const Listener& listener) { return listener.owner.expired(); });
    // The upper bound puts a newcomer behind its equals, so they run in the order they were added.
    m_listeners.insert(std::ranges::upper_bound(m_listeners, priority, {}, &Listener::priority),
                       {std::string(name), owner.watch(), std::move(handler), priority});
}

void Events::dispatch(std::string_view name)
{
    // Handlers may add listeners.
    for (const Listener& listener : std::vector(m_listeners)) {
        // Checked just before the call, as an earlier handler may have ended this owner.
        if (listener.name == name && !listener.owner.expired())
            listener.handler();
    }
}

} // namespace engine
