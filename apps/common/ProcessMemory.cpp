#include "apps/common/ProcessMemory.h"

#include <malloc.h>

namespace {

constexpr int LARGE_BLOCK_BYTES = 1 << 20;

} // namespace

void ProcessMemory::returnLargeBlocks()
{
    // A bound that is set stays where it is.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}
