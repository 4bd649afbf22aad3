#pragma once

// Heap allocations of the whole benchmark program, counted where they happen: at malloc and its relatives, so the
// libraries' own allocations (Bullet's, the standard library's) count along with ours. BenchMain.cpp provides them.

#include <cstdint>

/** Calls of malloc, calloc, realloc and the aligned allocators since the program started. */
uint64_t GetHeapAllocationCount();

/** While on, every allocation is also counted by its call stack (tracing allocates nothing of its own, but slows
 *  each allocation down: time nothing while it is on). */
void SetHeapAllocationTracing(bool bOn);

/** Prints the stacks counted while tracing was on to stderr, the most frequent first, with their count per frame over
 *  Frames frames. Frames are printed as the binary's or library's offsets: addr2line -f -i -C -e on a build with
 *  debug information names them. */
void PrintHeapAllocationTraces(double Frames);
