#pragma once

// Runs a benchmark's frames and reports their heap allocations: per frame, and the share of frames that allocate.

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

/** Runs Frame once per iteration, counting allocations around each frame only, so that the benchmark library's
 *  own bookkeeping stays out; sets the counters "allocs_per_frame" and "allocating_frames". */
template <typename FFrame>
void RunCountingAllocations(benchmark::State& State, FFrame&& Frame)
{
	uint64_t Allocations = 0;
	uint64_t AllocatingFrames = 0;
	for (auto _ : State)
	{
		const uint64_t Before = GetHeapAllocationCount();
		Frame();
		const uint64_t Made = GetHeapAllocationCount() - Before;
		Allocations += Made;
		AllocatingFrames += Made > 0 ? 1 : 0;
	}
	const double Frames = static_cast<double>(State.iterations());
	State.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Allocations) / Frames);
	State.counters["allocating_frames"] = benchmark::Counter(static_cast<double>(AllocatingFrames) / Frames);
}
