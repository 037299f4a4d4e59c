#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scheduler.h"

#include <functional>

/// A member through which its owner hands work from any thread to the main one. Work that is still waiting when the
/// owner goes is dropped. Made and destroyed on the main thread.
class MainThread {
public:
    void post(std::function<void()> work) const
    {
        m_scheduler.post([alive = m_alive, work = std::move(work)] {
            if (!alive.expired())
                work();
        });
    }

private:
    engine::Scheduler& m_scheduler = engine::scheduler();
    engine::Lifetime m_lifetime;
    engine::Lifetime::Watch m_alive = m_lifetime.watch();
};
