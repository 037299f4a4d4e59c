#pragma once

/// How a host has the C library's allocator treat the game's memory.
namespace ProcessMemory {

/// Blocks of a megabyte and more (decoded pictures, atlases on their way to the GPU) come from the system and go back
/// to it when freed. By default the allocator raises that bound to the size of each large block freed, and from then
/// on keeps the pages of freed pictures for reuse: over a long sitting, with atlases reloaded between runs, the
/// resident size climbed by 150 MB and more that the game no longer used. Call it before the game starts.
void returnLargeBlocks();

} // namespace ProcessMemory
