#pragma once

// Counts every heap allocation of a benchmark program at malloc level (the C++ allocations included): include it in
// exactly one source of the program, and read GAllocations around the work measured.

#include "CoreMinimal.h"

#include <atomic>
#include <cstdlib>

/** Heap allocations so far. */
inline std::atomic<uint64> GAllocations{ 0 };

extern "C"
{
	void* __libc_malloc(size_t Size);
	void* __libc_calloc(size_t Count, size_t Size);
	void* __libc_realloc(void* Memory, size_t Size);
	void* __libc_memalign(size_t Alignment, size_t Size);
	void __libc_free(void* Memory);

	void* malloc(size_t Size)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_malloc(Size);
	}
	void* calloc(size_t Count, size_t Size)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_calloc(Count, Size);
	}
	void* realloc(void* Memory, size_t Size)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_realloc(Memory, Size);
	}
	void* memalign(size_t Alignment, size_t Size)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_memalign(Alignment, Size);
	}
	void* aligned_alloc(size_t Alignment, size_t Size)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_memalign(Alignment, Size);
	}
	int posix_memalign(void** Result, size_t Alignment, size_t Size)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		*Result = __libc_memalign(Alignment, Size);
		return *Result ? 0 : 12;
	}
	void free(void* Memory)
	{
		__libc_free(Memory);
	}
}
