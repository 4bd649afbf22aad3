#pragma once

// Counts the program's heap allocations at malloc level: every one goes through malloc, calloc, realloc or an
// aligned variant, so counting there sees the standard library, the engine, the game and the libraries alike.
// Include it in one source file of a benchmark program: it defines the C allocation functions of that program.

#include "CoreMinimal.h"

#include <cstddef>
#include <cstdint>

extern "C"
{
	void* __libc_malloc(size_t Size);
	void* __libc_calloc(size_t Count, size_t Size);
	void* __libc_realloc(void* Memory, size_t Size);
	void* __libc_memalign(size_t Alignment, size_t Size);
}

/** Heap allocations of the program so far; benchmarks read it through GetHeapAllocationCount. */
inline uint64 GAllocations = 0;

/** Heap allocations of the program so far. */
inline uint64_t GetHeapAllocationCount()
{
	return GAllocations;
}

extern "C"
{
	void* malloc(size_t Size)
	{
		++GAllocations;
		return __libc_malloc(Size);
	}
	void* calloc(size_t Count, size_t Size)
	{
		++GAllocations;
		return __libc_calloc(Count, Size);
	}
	void* realloc(void* Memory, size_t Size)
	{
		++GAllocations;
		return __libc_realloc(Memory, Size);
	}
	void* aligned_alloc(size_t Alignment, size_t Size)
	{
		++GAllocations;
		return __libc_memalign(Alignment, Size);
	}
	int posix_memalign(void** Memory, size_t Alignment, size_t Size)
	{
		++GAllocations;
		*Memory = __libc_memalign(Alignment, Size);
		return *Memory ? 0 : 12;
	}
}
