#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Node;

/// Calls the per-frame updates of nodes and runs work that other threads hand to the main one.
class Scheduler {
public:
    /// Updates the nodes that are inside the running scene, lowest priority first.
    /// A node scheduled meanwhile has its first update in the next frame.
    void update(float dt);

    /// Runs the work on the main thread after the next updates. Safe on any thread.
    void post(std::function<void()> work);
    void runPostedWork();
    void dropPostedWork() { takePostedWork(); }

private:
    friend class Node;

    struct Entry {
        Node* node; ///< Null once unscheduled; swept out before the next update.
        int priority;
    };

    void schedule(Node& node, int priority);
    void unschedule(const Node& node);
    void admitNewcomers();
    std::vector<std::function<void()>> takePostedWork();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_newcomers;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
