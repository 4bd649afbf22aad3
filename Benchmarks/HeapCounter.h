#pragma once

// Heap allocations of the whole benchmark program, counted where they happen: at malloc and its relatives, so the
// libraries' own allocations (Bullet's, the standard library's) count along with ours. BenchMain.cpp provides them.

#include <cstdint>

/** Calls of malloc, calloc, realloc and the aligned allocators since the program started. */
uint64_t GetHeapAllocationCount();
