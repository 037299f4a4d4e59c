/*
 * Runs node updates in priority order, and work posted from other threads. New nodes wait in
 * m_newcomers until the next update merges them, and a leaving node only has its entry nulled, so
 * m_entries keeps its size while update walks it. The mutex guards the posted work alone.
 */
#include "engine/core/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::update(float dt)
{
    admitNewcomers();
    for (const Entry& entry : m_entries) {
        if (entry.node && entry.node->isRunning())
            Ref<Node>(entry.node)->update(dt); // The handle lets a node remove itself.
    }
}

void Scheduler::post(std::function<void()> work)
{
    const std::scoped_lock lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Scheduler::runPostedWork()
{
    // The list is taken under the lock but run without it, so work may post more, which waits for
    // the next call.
    for (const auto& work : takePostedWork())
        work();
}

std::vector<std::function<void()>> Scheduler::takePostedWork()
{
    const std::scoped_lock lock(m_postedMutex);
    return std::exchange(m_posted, {});
}

void Scheduler::schedule(Node& node, int priority)
{
    m_newcomers.push_back({&node, priority});
}

void Scheduler::unschedule(const Node& node)
{
    for (auto* list : {&m_newcomers, &m_entries}) {
        if (const auto found = std::ranges::find(*list, &node, &Entry::node); found != list->end()) {
            found->node = nullptr;
            return;
        }
    }
}

void Scheduler::admitNewcomers()
{
    // Inserting at the upper bound keeps nodes of equal priority in the order they were scheduled.
    for (const Entry& entry : m_newcomers)
        m_entries.insert(std::ranges::upper_bound(m_entries, entry.priority, {}, &Entry::priority), entry);
    m_newcomers.clear();
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.node; });
}

} // namespace engine
