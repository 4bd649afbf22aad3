// Pool hand-out and return against spawning and destroying the same class, with heap allocations per operation, and
// the fill of a large pool at level start (its time per actor stays flat as the pool grows).

#include "HeapCounter.h"

#include "Core/Pool/ActorPool.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Placeables/Weapons/Bullets/BulletShell.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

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
		const uint64_t Before = GetHeapAllocationCount();
		for (auto _ : State)
		{
			AActor* Shell = APoolManager::GetFromPool(ABulletShell::StaticClass());
			APoolManager::ReturnToPool(Shell);
			benchmark::DoNotOptimize(Shell);
		}
		State.counters["allocs_per_op"] = benchmark::Counter(static_cast<double>(GetHeapAllocationCount() - Before) / static_cast<double>(State.iterations()));
	}
	BENCHMARK(BM_PoolHandOutAndReturn);

	void BM_SpawnAndDestroy(benchmark::State& State)
	{
		// Destroyed actors stay allocated until their world goes, so the world is renewed now and then.
		FPoolWorld* Setup = new FPoolWorld();
		uint64_t Allocations = 0;
		int64_t Since = 0;
		for (auto _ : State)
		{
			const uint64_t Before = GetHeapAllocationCount();
			AActor* Shell = Setup->World->SpawnActor(ABulletShell::StaticClass(), static_cast<const FTransform*>(nullptr));
			Shell->Destroy();
			Allocations += GetHeapAllocationCount() - Before;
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
