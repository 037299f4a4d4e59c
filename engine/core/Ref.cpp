/*
 * Deletes counted objects when their last reference goes, and holds the release pool's references
 * until it is drained.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<RefCounted*>& pooled = *new std::vector<RefCounted*>;

} // namespace

void RefCounted::release()
{
    if (--m_references == 0)
        delete this;
}

void ReleasePool::adopt(RefCounted* object)
{
    pooled.push_back(object);
}

bool ReleasePool::contains(const RefCounted* object)
{
    return std::ranges::find(pooled, object) != pooled.end();
}

void ReleasePool::drain()
{
    // Destructors may make new objects.
    while (!pooled.empty()) {
        // The exchange empties the pool before the walk, so an object adopted meanwhile goes into
        // another list.
        for (RefCounted* object : std::exchange(pooled, {}))
            object->release();
    }
}

} // namespace engine
