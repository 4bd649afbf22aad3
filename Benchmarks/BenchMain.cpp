// The shared main of the benchmark programs: the reflected types are built before any benchmark runs, as the
// program does at start-up. It counts heap allocations at malloc (HeapCounter.h), and can count them by call stack,
// and after the runs prints a table of the measures taken side by side through the project and on bare Bullet, with
// their ratio.

#include "HeapCounter.h"
#include "UObject/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <execinfo.h>
#include <map>
#include <string>
#include <vector>

// Heap counting: the program's malloc family forwards to the C library's and counts each call. Every allocation in
// the process reaches these, shared libraries included.
extern "C"
{
	void* __libc_malloc(size_t Size);
	void* __libc_calloc(size_t Count, size_t Size);
	void* __libc_realloc(void* Memory, size_t Size);
	void* __libc_memalign(size_t Alignment, size_t Size);
	void __libc_free(void* Memory);
}

namespace
{
	std::atomic<uint64_t> GHeapAllocations{ 0 };

	/** The allocations counted by call stack while tracing is on, in storage of their own: tracing allocates
	 *  nothing. Stacks past the table's size are counted in Untraced. */
	constexpr int MaxTraceDepth = 24;
	constexpr int MaxTracedStacks = 4096;
	struct FTracedStack
	{
		void* Frames[MaxTraceDepth];
		int Depth;
		uint64_t Count;
	};
	FTracedStack GTracedStacks[MaxTracedStacks];
	int GNumTracedStacks = 0;
	uint64_t GUntraced = 0;
	bool GTracing = false;
	/** Set while a stack is taken: the unwinder's own first allocation is not traced. */
	bool GInTrace = false;

	void TraceAllocation()
	{
		GInTrace = true;
		void* Frames[MaxTraceDepth];
		const int Depth = backtrace(Frames, MaxTraceDepth);
		int Found = 0;
		while (Found < GNumTracedStacks && !(GTracedStacks[Found].Depth == Depth && std::equal(Frames, Frames + Depth, GTracedStacks[Found].Frames)))
		{
			++Found;
		}
		if (Found < GNumTracedStacks)
		{
			++GTracedStacks[Found].Count;
		}
		else if (GNumTracedStacks < MaxTracedStacks)
		{
			FTracedStack& Stack = GTracedStacks[GNumTracedStacks++];
			std::copy(Frames, Frames + Depth, Stack.Frames);
			Stack.Depth = Depth;
			Stack.Count = 1;
		}
		else
		{
			++GUntraced;
		}
		GInTrace = false;
	}

	void CountAllocation()
	{
		GHeapAllocations.fetch_add(1, std::memory_order_relaxed);
		if (GTracing && !GInTrace)
		{
			TraceAllocation();
		}
	}
}

uint64_t GetHeapAllocationCount()
{
	return GHeapAllocations.load(std::memory_order_relaxed);
}

void SetHeapAllocationTracing(bool bOn)
{
	if (bOn)
	{
		// The unwinder loads on its first use, which allocates: that happens here rather than in a traced frame.
		void* Frame[1];
		GInTrace = true;
		backtrace(Frame, 1);
		GInTrace = false;
	}
	GTracing = bOn;
}

void PrintHeapAllocationTraces(double Frames)
{
	const bool bWasTracing = GTracing;
	GTracing = false;
	int Order[MaxTracedStacks];
	for (int Index = 0; Index < GNumTracedStacks; ++Index)
	{
		Order[Index] = Index;
	}
	std::sort(Order, Order + GNumTracedStacks, [](int A, int B) { return GTracedStacks[A].Count > GTracedStacks[B].Count; });
	for (int Index = 0; Index < GNumTracedStacks; ++Index)
	{
		const FTracedStack& Stack = GTracedStacks[Order[Index]];
		std::fprintf(stderr, "allocation stack: %llu calls, %.4f per frame\n", static_cast<unsigned long long>(Stack.Count), double(Stack.Count) / Frames);
		std::fflush(stderr);
		backtrace_symbols_fd(Stack.Frames, Stack.Depth, 2);
	}
	if (GUntraced > 0)
	{
		std::fprintf(stderr, "allocations past the stack table: %llu\n", static_cast<unsigned long long>(GUntraced));
	}
	GTracing = bWasTracing;
}

extern "C"
{
	void* malloc(size_t Size) noexcept
	{
		CountAllocation();
		return __libc_malloc(Size);
	}

	void* calloc(size_t Count, size_t Size) noexcept
	{
		CountAllocation();
		return __libc_calloc(Count, Size);
	}

	void* realloc(void* Memory, size_t Size) noexcept
	{
		CountAllocation();
		return __libc_realloc(Memory, Size);
	}

	void* memalign(size_t Alignment, size_t Size) noexcept
	{
		CountAllocation();
		return __libc_memalign(Alignment, Size);
	}

	void* aligned_alloc(size_t Alignment, size_t Size) noexcept
	{
		CountAllocation();
		return __libc_memalign(Alignment, Size);
	}

	int posix_memalign(void** Out, size_t Alignment, size_t Size) noexcept
	{
		CountAllocation();
		void* Memory = __libc_memalign(Alignment, Size);
		if (!Memory)
		{
			return 12; // ENOMEM
		}
		*Out = Memory;
		return 0;
	}

	void free(void* Memory) noexcept
	{
		__libc_free(Memory);
	}
}

namespace
{
	/**
	 * The console's report, then a table of the benchmarks that measure one thing two ways: those with the counters
	 * "Project" and "Bare" (microseconds per unit of work, see bench_physics.cpp). Each row takes the least of its
	 * repetitions for either side, which a busy machine disturbs least, and the project's allocations per unit.
	 */
	class FSideBySideReporter : public benchmark::ConsoleReporter
	{
	public:
		void ReportRuns(const std::vector<Run>& Runs) override
		{
			ConsoleReporter::ReportRuns(Runs);
			for (const Run& Each : Runs)
			{
				bAnyError = bAnyError || Each.error_occurred;
				const auto Project = Each.counters.find("Project");
				const auto Bare = Each.counters.find("Bare");
				if (Each.run_type != Run::RT_Iteration || Each.error_occurred || Project == Each.counters.end() || Bare == Each.counters.end())
				{
					continue;
				}
				const std::string Name = Each.run_name.function_name + (Each.run_name.args.empty() ? "" : "/" + Each.run_name.args);
				const auto Allocations = Each.counters.find("Allocs project");
				auto Found = Rows.find(Name);
				if (Found == Rows.end())
				{
					Order.push_back(Name);
					Found = Rows.emplace(Name, FRow{ Project->second.value, Bare->second.value, 0.0 }).first;
				}
				Found->second.Project = std::min(Found->second.Project, double(Project->second.value));
				Found->second.Bare = std::min(Found->second.Bare, double(Bare->second.value));
				if (Allocations != Each.counters.end())
				{
					Found->second.Allocations = std::max(Found->second.Allocations, double(Allocations->second.value));
				}
			}
		}

		void Finalize() override
		{
			ConsoleReporter::Finalize();
			if (Order.empty())
			{
				return;
			}
			std::printf("\n%-52s %12s %12s %7s %13s\n", "Measure (CPU time per unit)", "Project", "Bare Bullet", "Ratio", "Allocs/unit");
			for (const std::string& Name : Order)
			{
				const FRow& Row = Rows[Name];
				std::printf("%-52s %9.1f us %9.1f us %7.2f %13.2f\n", Name.c_str(), Row.Project, Row.Bare, Row.Bare > 0.0 ? Row.Project / Row.Bare : 0.0, Row.Allocations);
			}
			std::fflush(stdout);
		}

		/** A run stopped with an error (the project did not start, bad settings): the program fails. */
		bool AnyError() const { return bAnyError; }

	private:
		bool bAnyError = false;
		struct FRow
		{
			double Project = 0.0;
			double Bare = 0.0;
			/** The project's heap allocations per unit, the most of the repetitions. */
			double Allocations = 0.0;
		};
		std::map<std::string, FRow> Rows;
		std::vector<std::string> Order;
	};
}

int main(int argc, char** argv)
{
	FTypeRegistry::Get().ProcessPendingRegistrations();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	FSideBySideReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	return Reporter.AnyError() ? 1 : 0;
}
