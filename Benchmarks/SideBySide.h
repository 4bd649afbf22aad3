#pragma once

// Measuring one piece of work two ways in one program: each iteration runs a chunk of it on the project and on the
// bare library, one after the other, so both meet the same machine; each side's thread CPU time and heap allocations
// are summed apart and reported as the counters BenchMain.cpp puts side by side ("Project", "Bare").

#include "FrameTimes.h"
#include "HeapCounter.h"

#include "HAL/Platform.h"

#include <benchmark/benchmark.h>

#include <cstdint>

struct FSideBySide
{
	double Seconds[2] = { 0.0, 0.0 };
	uint64_t Allocations[2] = { 0, 0 };

	/** Runs Work for one side (0: project, 1: bare), adding its time and allocations. */
	template <typename WorkType>
	void Run(int32 Side, const WorkType& Work)
	{
		const uint64_t AllocationsBefore = GetHeapAllocationCount();
		const double Before = ThreadSeconds();
		Work();
		Seconds[Side] += ThreadSeconds() - Before;
		Allocations[Side] += GetHeapAllocationCount() - AllocationsBefore;
	}

	/** "Project" and "Bare": microseconds per unit of work; allocations per unit too. */
	void Report(benchmark::State& State, int64 UnitsPerIteration) const
	{
		const double Units = double(State.iterations()) * double(UnitsPerIteration);
		State.counters["Project"] = benchmark::Counter(Seconds[0] * 1.e6 / Units);
		State.counters["Bare"] = benchmark::Counter(Seconds[1] * 1.e6 / Units);
		State.counters["Ratio"] = benchmark::Counter(Seconds[1] > 0.0 ? Seconds[0] / Seconds[1] : 0.0);
		State.counters["Allocs project"] = benchmark::Counter(double(Allocations[0]) / Units);
		State.counters["Allocs bare"] = benchmark::Counter(double(Allocations[1]) / Units);
	}
};
