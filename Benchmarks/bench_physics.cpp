// Frame cost of the physics scene at the game's scale: 200 simulated bodies on a floor among static walls, stepped
// at 90 Hz, with 100 line traces a frame; also the traces alone and the overlap updates of moving triggers. Heap
// allocations per frame are counted.

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Heap allocations are counted by replacing the global operator new; the replacement pairs with free, which the
// compiler cannot see through once it inlines the pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{
	std::atomic<uint64> GAllocations{ 0 };
}

void* operator new(std::size_t Size)
{
	++GAllocations;
	if (void* Memory = std::malloc(Size ? Size : 1))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}

void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumBodies = 200;
	constexpr int32 TracesPerFrame = 100;

	/** A small seeded generator, so every run builds the same scene. */
	struct FBenchRandom
	{
		uint32 State = 12345u;
		float Next()
		{
			State = State * 214013u + 2531011u;
			return float((State >> 16) & 0x7FFF) / 32767.f;
		}
		float Range(float Min, float Max) { return Min + (Max - Min) * Next(); }
	};

	/** An actor whose root is the given primitive class. */
	template <typename T>
	T* SpawnShape(UWorld* World, const FVector& Location)
	{
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location);
		T* Shape = NewObject<T>(Actor, T::StaticClass(), NAME_None);
		Actor->SetRootComponent(Shape);
		Shape->SetWorldLocation(Location);
		Shape->RegisterComponent();
		return Shape;
	}

	/** The floor, four walls, and the bodies dropped in a grid above the floor. */
	struct FBenchScene
	{
		UWorld* World = nullptr;
		TArray<UPrimitiveComponent*> Bodies;
		FBenchRandom Random;

		explicit FBenchScene(int32 Bodies)
		{
			World = UWorld::CreateWorld(FName("BenchPhysics"), 7);
			World->BeginPlay();
			UBoxComponent* Floor = SpawnShape<UBoxComponent>(World, FVector(0.f, 0.f, -50.f));
			Floor->SetBoxExtent(FVector(2000.f, 2000.f, 50.f));
			Floor->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			const FVector WallPlaces[] = { FVector(1000.f, 0.f, 100.f), FVector(-1000.f, 0.f, 100.f), FVector(0.f, 1000.f, 100.f), FVector(0.f, -1000.f, 100.f) };
			for (int32 Index = 0; Index < 4; ++Index)
			{
				UBoxComponent* Wall = SpawnShape<UBoxComponent>(World, WallPlaces[Index]);
				Wall->SetBoxExtent(Index < 2 ? FVector(20.f, 1000.f, 150.f) : FVector(1000.f, 20.f, 150.f));
				Wall->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			}
			for (int32 Index = 0; Index < Bodies; ++Index)
			{
				const FVector Location(Random.Range(-800.f, 800.f), Random.Range(-800.f, 800.f), Random.Range(30.f, 400.f));
				UPrimitiveComponent* Body = nullptr;
				if (Index % 2 == 0)
				{
					USphereComponent* Sphere = SpawnShape<USphereComponent>(World, Location);
					Sphere->SetSphereRadius(Random.Range(8.f, 20.f));
					Body = Sphere;
				}
				else
				{
					UBoxComponent* Box = SpawnShape<UBoxComponent>(World, Location);
					Box->SetBoxExtent(FVector(Random.Range(8.f, 20.f), Random.Range(8.f, 20.f), Random.Range(8.f, 20.f)));
					Body = Box;
				}
				Body->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
				Body->SetSimulatePhysics(true);
				Body->SetNotifyRigidBodyCollision(Index % 4 == 0);
				this->Bodies.Add(Body);
			}
		}
		~FBenchScene() { World->DestroyWorld(EEndPlayReason::Quit); }

		/** Keeps the scene lively: a few bodies get a kick every frame, so the pile never falls asleep. */
		void Kick(int64 Frame)
		{
			for (int32 Index = 0; Index < 4; ++Index)
			{
				UPrimitiveComponent* Body = Bodies[int32((Frame * 4 + Index) % Bodies.Num())];
				Body->SetPhysicsLinearVelocity(FVector(Random.Range(-300.f, 300.f), Random.Range(-300.f, 300.f), Random.Range(200.f, 500.f)));
			}
		}

		/** The frame's traces: lines from above down onto the pile, and level ones across it. */
		int32 Trace()
		{
			int32 Hits = 0;
			FHitResult Hit;
			for (int32 Index = 0; Index < TracesPerFrame; ++Index)
			{
				const float X = Random.Range(-900.f, 900.f);
				const float Y = Random.Range(-900.f, 900.f);
				const bool bDown = Index % 2 == 0;
				const FVector Start = bDown ? FVector(X, Y, 600.f) : FVector(-950.f, Y, Random.Range(5.f, 60.f));
				const FVector End = bDown ? FVector(X, Y, -10.f) : FVector(950.f, Y, Start.Z);
				Hits += World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility) ? 1 : 0;
			}
			return Hits;
		}
	};

	/** One game frame: the kicks, the world's tick (physics step, write-back, overlaps, hits) and the traces. */
	void BM_PhysicsFrame(benchmark::State& State)
	{
		FBenchScene Scene(static_cast<int32>(State.range(0)));
		for (int32 Frame = 0; Frame < 90; ++Frame)
		{
			Scene.World->Tick(FrameSeconds);
		}
		int64 Frame = 0;
		int64 Hits = 0;
		const uint64 AllocationsBefore = GAllocations.load();
		for (auto _ : State)
		{
			Scene.Kick(Frame++);
			Scene.World->Tick(FrameSeconds);
			Hits += Scene.Trace();
		}
		State.counters["allocs/frame"] = benchmark::Counter(double(GAllocations.load() - AllocationsBefore) / double(Frame));
		State.counters["hits/frame"] = benchmark::Counter(double(Hits) / double(Frame));
	}
	BENCHMARK(BM_PhysicsFrame)->Arg(NumBodies)->Unit(benchmark::kMicrosecond);

	/** The 100 traces of a frame alone, against the settled pile. */
	void BM_Traces(benchmark::State& State)
	{
		FBenchScene Scene(NumBodies);
		for (int32 Frame = 0; Frame < 270; ++Frame)
		{
			Scene.World->Tick(FrameSeconds);
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Scene.Trace());
		}
		State.SetItemsProcessed(State.iterations() * TracesPerFrame);
	}
	BENCHMARK(BM_Traces)->Unit(benchmark::kMicrosecond);

	/** 50 triggers sweeping through the pile each frame: sweeps and overlap updates. */
	void BM_MovingTriggers(benchmark::State& State)
	{
		FBenchScene Scene(NumBodies);
		TArray<USphereComponent*> Triggers;
		for (int32 Index = 0; Index < 50; ++Index)
		{
			USphereComponent* Trigger = SpawnShape<USphereComponent>(Scene.World, FVector(-900.f, -900.f + Index * 36.f, 30.f));
			Trigger->SetSphereRadius(40.f);
			Trigger->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
			Triggers.Add(Trigger);
		}
		int64 Frame = 0;
		for (auto _ : State)
		{
			const float X = -900.f + float(Frame++ % 180) * 10.f;
			for (USphereComponent* Trigger : Triggers)
			{
				FVector Location = Trigger->GetComponentLocation();
				Location.X = X;
				Trigger->SetWorldLocation(Location, true);
			}
		}
		State.SetItemsProcessed(State.iterations() * Triggers.Num());
	}
	BENCHMARK(BM_MovingTriggers)->Unit(benchmark::kMicrosecond);
}
