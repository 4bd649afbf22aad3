// The shared main of the benchmark programs: the reflected types are built before any benchmark runs, as the
// program does at start-up.

#include "UObject/TypeRegistry.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
	FTypeRegistry::Get().ProcessPendingRegistrations();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
