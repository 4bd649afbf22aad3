// Pool hand-out and return against spawning and destroying the same class, with heap allocations per operation, and
// the fill of a large pool at level start (its time per actor stays flat as the pool grows).

#include "Core/Pool/ActorPool.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Placeables/Weapons/Bullets/BulletShell.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
	std::atomic<long long> GAllocations{0};
}

void* operator new(std::size_t Size)
{
	GAllocations.fetch_add(1, std::memory_order_relaxed);
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

// The replaced operators pair malloc with free; the compiler cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}

void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
#pragma GCC diagnostic pop

namespace
{
	/** A playing world with a pool manager holding a pool of shells. */
	struct FPoolWorld
	{
		FPoolWorld()
		{
			World = UWorld::CreateWorld(FName("PoolBenchmark"), 1);
			World->BeginPlay();
			const FTransform Origin;
			APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			FActorPool Pool;
			Pool.NumberOfActors = 16;
			Manager->ActorPools.Add(TSubclassOf<AActor>(ABulletShell::StaticClass()), std::move(Pool));
			Manager->FinishSpawning(Origin);
		}
		~FPoolWorld() { World->DestroyWorld(EEndPlayReason::Quit); }
		UWorld* World = nullptr;
	};

	void BM_PoolHandOutAndReturn(benchmark::State& State)
	{
		FPoolWorld Setup;
		const long long Before = GAllocations.load();
		for (auto _ : State)
		{
			AActor* Shell = APoolManager::GetFromPool(ABulletShell::StaticClass());
			APoolManager::ReturnToPool(Shell);
			benchmark::DoNotOptimize(Shell);
		}
		State.counters["allocs_per_op"] = benchmark::Counter(static_cast<double>(GAllocations.load() - Before) / static_cast<double>(State.iterations()));
	}
	BENCHMARK(BM_PoolHandOutAndReturn);

	void BM_SpawnAndDestroy(benchmark::State& State)
	{
		// Destroyed actors stay allocated until their world goes, so the world is renewed now and then.
		FPoolWorld* Setup = new FPoolWorld();
		long long Allocations = 0;
		int64_t Since = 0;
		for (auto _ : State)
		{
			const long long Before = GAllocations.load();
			AActor* Shell = Setup->World->SpawnActor(ABulletShell::StaticClass(), static_cast<const FTransform*>(nullptr));
			Shell->Destroy();
			Allocations += GAllocations.load() - Before;
			if (++Since == 20000)
			{
				State.PauseTiming();
				delete Setup;
				Setup = new FPoolWorld();
				Since = 0;
				State.ResumeTiming();
			}
		}
		delete Setup;
		State.counters["allocs_per_op"] = benchmark::Counter(static_cast<double>(Allocations) / static_cast<double>(State.iterations()));
	}
	BENCHMARK(BM_SpawnAndDestroy);

	/** A pool manager filling one pool of the size at begin play, in a fresh world each time. */
	void BM_PoolFill(benchmark::State& State)
	{
		const int32 Size = static_cast<int32>(State.range(0));
		for (auto _ : State)
		{
			State.PauseTiming();
			UWorld* World = UWorld::CreateWorld(FName("PoolFillBenchmark"), 1);
			World->BeginPlay();
			const FTransform Origin;
			APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			FActorPool Pool;
			Pool.NumberOfActors = Size;
			Manager->ActorPools.Add(TSubclassOf<AActor>(ABulletShell::StaticClass()), std::move(Pool));
			State.ResumeTiming();
			Manager->FinishSpawning(Origin);
			State.PauseTiming();
			World->DestroyWorld(EEndPlayReason::Quit);
			State.ResumeTiming();
		}
		State.SetItemsProcessed(State.iterations() * Size);
	}
	BENCHMARK(BM_PoolFill)->Arg(10000)->Arg(40000)->Arg(65536)->Unit(benchmark::kMillisecond);
}
