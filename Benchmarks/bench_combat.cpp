// The demo's square in a fight at the game's scale: 30 enemies of every kind taken from their pools with their trees
// running, 10 rolling skulls, 100 bullets in flight (fired again as they come back), and 20 simulated shells and
// crates, at 90 frames a second with a fixed step on one core. Reports the median and the worst of 10,000 steady
// frames, heap allocations per steady frame (counted at malloc), and where the frame went, split at the world's phase
// hooks and a tick of its own in the last group before the step: taking from the pools and firing, with input;
// pre-physics ticks (movement, the trees' ticking, game actors); the physics step and its hit events; post-physics
// ticks, timers and latent actions (the trees' waits, game timers, pools' returns); end of frame (audio, particles).
// The ticks are also split by whose code they run: movement components, AI (controllers, trees, blackboards, path
// following), the game's own actors and components, and the engine's other components; timing them costs two clock
// reads a tick, inside the measured frame. The worst frame is printed with its own split. CM_COMBAT_FRAMES sets
// another number of measured frames, for a shorter run under a profiler. CM_COMBAT_TRACE_ALLOCATIONS (any value)
// prints the call stacks of the steady frames' allocations, the most frequent first (the frame times are then not
// worth reading).

#include "BenchSupport.h"
#include "FrameTimes.h"
#include "HeapCounter.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BrainComponent.h"
#include "Components/PrimitiveComponent.h"
#include "ContentModule.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/GameFramework/Spawning/SpawnManagerList.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/GameEngine.h"
#include "Engine/TickTaskManager.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/MovementComponent.h"
#include "GameMapsSettings.h"
#include "LaunchEngineLoop.h"
#include "Navigation/PathFollowingComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 WarmUpFrames = 900;
	constexpr int32 DefaultMeasuredFrames = 10000;
	constexpr int32 EnemiesPerKind = 6;
	constexpr int32 NumSkulls = 10;
	constexpr int32 NumBullets = 100;
	constexpr int32 NumEnemyBullets = 20;
	constexpr int32 NumShells = 10;
	constexpr int32 NumCrates = 10;
	/** The main square, where the demo's fight is. */
	const FVector Square(2000.f, 500.f, 0.f);
	const FVector Muzzle = Square + FVector(0.f, 0.f, 400.f);

	/** The split points of a frame: before it, after each hooked phase, after it. */
	enum ESplit
	{
		Input,
		Movement,
		Physics,
		PostPhysics,
		EndOfFrame,
		NumSplits
	};
	const char* const SplitNames[NumSplits] = { "pool takes and firing + input", "pre-physics ticks (movement, AI, game)", "physics step and its events", "post-physics ticks + timers + latent", "end of frame" };

	UClass* LoadGameClass(const TCHAR* Path)
	{
		FString Error;
		UClass* Class = StaticLoadClass(AActor::StaticClass(), nullptr, Path, &Error);
		if (!Class)
		{
			std::fprintf(stderr, "bench_combat: %s: %s\n", Path, *Error);
		}
		return Class;
	}

	/** One kind of pooled actor, taken out again wherever its pool has one idle, on a ring of its own. */
	struct FKind
	{
		UClass* Class = nullptr;
		int32 Count = 0;
		float Ring = 0.f;
		float Z = 100.f;
		int32 Next = 0;
	};

	/** Marks the time when the pre-physics ticks are done: it ticks in the last group before the step. */
	struct FMarkTick : FTickFunction
	{
		FMarkTick(double& InMark, UObject* InTarget) : Mark(InMark), Target(InTarget)
		{
			TickGroup = TG_DuringPhysics;
			bCanEverTick = true;
		}
		void ExecuteTick(float, ELevelTick) override { Mark = NowSeconds(); }
		UObject* GetTickTarget() const override { return Target; }
		double& Mark;
		UObject* Target;
	};

	/** Whose code a tick runs: the split of the ticks by owner. */
	enum EOwner
	{
		MovementTicks,
		AITicks,
		GameTicks,
		EngineTicks,
		NumOwners
	};
	const char* const OwnerNames[NumOwners] = { "movement (movement components)", "AI (controllers, trees, blackboards, paths)", "game (the game's actors and components)", "engine (other components)" };

	/** Times every tick and adds it to its owner's share of the frame; the tick's class decides, looked up once. */
	struct FTickSplit : FTickTaskManager::FObserver
	{
		std::array<double, NumOwners> Frame{};
		std::vector<std::pair<const UClass*, EOwner>> Known;

		FTickSplit() { Known.reserve(512); }

		static EOwner Classify(const UClass* Class)
		{
			if (Class->IsChildOf(UMovementComponent::StaticClass()))
			{
				return MovementTicks;
			}
			if (Class->IsChildOf(AAIController::StaticClass()) || Class->IsChildOf(UBrainComponent::StaticClass())
				|| Class->IsChildOf(UBlackboardComponent::StaticClass()) || Class->IsChildOf(UPathFollowingComponent::StaticClass()))
			{
				return AITicks;
			}
			const UClass* Native = Class;
			while (Native && !Native->IsNative())
			{
				Native = Native->GetSuperClass();
			}
			return Native && Native->GetOutermost()->GetName() == TEXT("/Script/Cindermarrow") ? GameTicks : EngineTicks;
		}

		void TickRan(const FTickFunction& Function, double Seconds) override
		{
			const UObject* Target = Function.GetTickTarget();
			if (!Target)
			{
				return;
			}
			const UClass* Class = Target->GetClass();
			auto It = std::find_if(Known.begin(), Known.end(), [Class](const auto& Pair) { return Pair.first == Class; });
			if (It == Known.end())
			{
				Known.emplace_back(Class, Classify(Class));
				It = Known.end() - 1;
			}
			Frame[size_t(It->second)] += Seconds;
		}
	};

	struct FCombatScene
	{
		UGameEngine* Engine = nullptr;
		UWorld* World = nullptr;
		UShootingComponent* Gun = nullptr;
		std::vector<FKind> Kinds;
		int32 NextDirection = 0;
		std::array<double, NumSplits + 1> Marks{};
		std::unique_ptr<FMarkTick> Mark;

		bool Build()
		{
			Engine = UGameEngine::Create();
			Engine->Seed = 1;
			Engine->Init();
			FString Error;
			if (!Engine->LoadMap(UGameMapsSettings::Get()->GameDefaultMap, Error))
			{
				std::fprintf(stderr, "bench_combat: the demo map did not load: %s\n", *Error);
				return false;
			}
			World = Engine->GetGameWorld();
			// The square's own waves stay home, and the player outlives the fight: a death would restart the level.
			for (AActor* Actor : World->GetActorList())
			{
				if (const ASpawnManagerList* List = Cast<ASpawnManagerList>(Actor))
				{
					List->StopAllSpawnersInList();
				}
				else if (AMotionControllerPawn* Player = Cast<AMotionControllerPawn>(Actor))
				{
					Player->bAllowTobrelioDeath = false;
				}
			}
			const TCHAR* const Enemies[] = { TEXT("/Game/Blueprints/BP_BasicEnemy"), TEXT("/Game/Blueprints/BP_Bandit"), TEXT("/Game/Blueprints/BP_Mexican"), TEXT("/Game/Blueprints/BP_Mariachi"), TEXT("/Game/Blueprints/BP_Chihuahua") };
			float Ring = 600.f;
			for (const TCHAR* Path : Enemies)
			{
				Kinds.push_back({ LoadGameClass(Path), EnemiesPerKind, Ring, 100.f });
				Ring += 80.f;
			}
			Kinds.push_back({ LoadGameClass(TEXT("/Game/Blueprints/BP_RollingSkull")), NumSkulls, 450.f, 100.f });
			Kinds.push_back({ LoadGameClass(TEXT("/Script/Cindermarrow.BulletShell")), NumShells, 200.f, 120.f });
			Kinds.push_back({ LoadGameClass(TEXT("/Game/Blueprints/BP_Crate")), NumCrates, 300.f, 120.f });
			UClass* BulletClass = LoadGameClass(TEXT("/Game/Blueprints/BP_Bullet"));
			UClass* EnemyBulletClass = LoadGameClass(TEXT("/Game/Blueprints/BP_EnemyBullet"));
			if (!BulletClass || !EnemyBulletClass)
			{
				return false;
			}
			// The fight's pools: they replace the demo's as the one the game takes from, with the demo's sound emitters
			// (its general ones and those of each pooled sound), so that sounds play on pooled emitters as in the demo.
			const APoolManager* DemoPools = APoolManager::Instance;
			if (!DemoPools)
			{
				std::fprintf(stderr, "bench_combat: the demo map has no pool manager\n");
				return false;
			}
			const FTransform Origin;
			APoolManager* Pools = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			for (const auto& Entry : DemoPools->SoundActorPools)
			{
				FActorPool Pool;
				Pool.NumberOfActors = Entry.Value.NumberOfActors;
				Pools->SoundActorPools.Add(Entry.Key, std::move(Pool));
			}
			if (const FActorPool* Emitters = DemoPools->ActorPools.Find(TSubclassOf<AActor>(AAudioActor::StaticClass())))
			{
				FActorPool Pool;
				Pool.NumberOfActors = Emitters->NumberOfActors;
				Pools->ActorPools.Add(TSubclassOf<AActor>(AAudioActor::StaticClass()), std::move(Pool));
			}
			for (const FKind& Kind : Kinds)
			{
				if (!Kind.Class)
				{
					return false;
				}
				FActorPool Pool;
				Pool.NumberOfActors = Kind.Count;
				Pools->ActorPools.Add(TSubclassOf<AActor>(Kind.Class), std::move(Pool));
			}
			FActorPool BulletPool;
			BulletPool.NumberOfActors = NumBullets;
			Pools->ActorPools.Add(TSubclassOf<AActor>(BulletClass), std::move(BulletPool));
			// The bandits' shots, taken by the bandits themselves.
			FActorPool EnemyBulletPool;
			EnemyBulletPool.NumberOfActors = NumEnemyBullets;
			Pools->ActorPools.Add(TSubclassOf<AActor>(EnemyBulletClass), std::move(EnemyBulletPool));
			Pools->FinishSpawning(Origin);

			AActor* Holder = World->SpawnActor(AActor::StaticClass(), &Muzzle);
			Gun = NewObject<UShootingComponent>(Holder, UShootingComponent::StaticClass(), FName("Muzzle"));
			Holder->SetRootComponent(Gun);
			Gun->SetWorldLocation(Muzzle);
			Gun->RegisterComponent();
			Gun->BulletType = BulletClass;

			World->AddPhaseHook(EWorldPhase::Input, [this](float) { Marks[1] = NowSeconds(); });
			Mark = std::make_unique<FMarkTick>(Marks[2], Holder);
			Mark->RegisterTickFunction(World);
			World->AddPhaseHook(EWorldPhase::Physics, [this](float) { Marks[3] = NowSeconds(); });
			World->AddPhaseHook(EWorldPhase::LatentActions, [this](float) { Marks[4] = NowSeconds(); });
			return true;
		}

		~FCombatScene()
		{
			if (Mark)
			{
				Mark->UnRegisterTickFunction();
			}
			if (Engine)
			{
				Engine->Shutdown();
			}
		}

		/** Idle pooled actors out again, at most a pool's size of each a frame (one that comes back at once waits for
		 *  the next frame): enemies and bodies onto their rings, bullets fired around. */
		void Refill()
		{
			for (FKind& Kind : Kinds)
			{
				for (int32 Taken = 0; Taken < Kind.Count; ++Taken)
				{
					AActor* Actor = APoolManager::GetFromPool(TSubclassOf<AActor>(Kind.Class));
					if (!Actor)
					{
						break;
					}
					Actor->SetActorLocation(Square + OnRing(Kind.Next, Kind.Count, Kind.Ring, Kind.Z), false, nullptr, ETeleportType::TeleportPhysics);
					Kind.Next = (Kind.Next + 1) % Kind.Count;
				}
			}
			for (int32 Fired = 0; Fired < NumBullets; ++Fired)
			{
				if (!Gun->FireBullet((OnRing(NextDirection, NumBullets, 1.f, 0.f) + FVector(0.f, 0.f, -0.05f)).GetSafeNormal()))
				{
					break;
				}
				NextDirection = (NextDirection + 1) % NumBullets;
			}
		}

		/** One frame, its split marks filled in. */
		void Frame()
		{
			Marks[0] = NowSeconds();
			Refill();
			Engine->Tick(FrameSeconds);
			Marks[NumSplits] = NowSeconds();
		}

		int32 CountOut(UClass* Class) const
		{
			int32 Count = 0;
			for (AActor* Actor : World->GetActorList())
			{
				Count += Actor && Actor->IsA(Class) && !Actor->IsHidden() ? 1 : 0;
			}
			return Count;
		}
	};

	/** The frames measured: CM_COMBAT_FRAMES when set (a shorter run for a profiler), else the default; 0 when it is
	 *  not a positive whole number. */
	int32 MeasuredFrameCount()
	{
		const char* Given = std::getenv("CM_COMBAT_FRAMES");
		if (!Given)
		{
			return DefaultMeasuredFrames;
		}
		char* End = nullptr;
		errno = 0;
		const long Count = std::strtol(Given, &End, 10);
		if (End == Given || *End != '\0' || errno != 0 || Count <= 0 || Count > 100000000)
		{
			std::fprintf(stderr, "bench_combat: CM_COMBAT_FRAMES: \"%s\" is not a positive whole number of frames\n", Given);
			return 0;
		}
		return static_cast<int32>(Count);
	}

	void CombatFrames(benchmark::State& State)
	{
		if (!StartProjectOnce("bench_combat"))
		{
			State.SkipWithError("the project did not start");
			return;
		}
		const int32 MeasuredFrames = MeasuredFrameCount();
		if (MeasuredFrames == 0)
		{
			State.SkipWithError("CM_COMBAT_FRAMES is not a number of frames");
			return;
		}
		const bool bTraceAllocations = std::getenv("CM_COMBAT_TRACE_ALLOCATIONS") != nullptr;
		std::vector<double> Frames(static_cast<size_t>(MeasuredFrames));
		std::array<double, NumSplits> Totals{};
		std::array<double, NumSplits> WorstSplit{};
		std::array<double, NumOwners> OwnerTotals{};
		std::array<double, NumOwners> WorstOwners{};
		FTickSplit Owners;
		double Allocations = 0.;
		int32 WorstIndex = 0;
		for (auto _ : State)
		{
			FCombatScene Scene;
			if (!Scene.Build())
			{
				State.SkipWithError("the fight did not build");
				return;
			}
			for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
			{
				Scene.Frame();
			}
			FTickTaskManager::SetObserver(&Owners);
			const uint64_t Before = GetHeapAllocationCount();
			SetHeapAllocationTracing(bTraceAllocations);
			for (int32 Frame = 0; Frame < MeasuredFrames; ++Frame)
			{
				Owners.Frame = {};
				Scene.Frame();
				for (int32 Index = 0; Index < NumOwners; ++Index)
				{
					OwnerTotals[size_t(Index)] += Owners.Frame[size_t(Index)];
				}
				Frames[size_t(Frame)] = Scene.Marks[NumSplits] - Scene.Marks[0];
				std::array<double, NumSplits> Split{};
				for (int32 Index = 0; Index < NumSplits; ++Index)
				{
					Split[size_t(Index)] = Scene.Marks[size_t(Index) + 1] - Scene.Marks[size_t(Index)];
					Totals[size_t(Index)] += Split[size_t(Index)];
				}
				if (Frames[size_t(Frame)] >= Frames[size_t(WorstIndex)])
				{
					WorstIndex = Frame;
					WorstSplit = Split;
					WorstOwners = Owners.Frame;
				}
			}
			Allocations = double(GetHeapAllocationCount() - Before) / double(MeasuredFrames);
			FTickTaskManager::SetObserver(nullptr);
			if (bTraceAllocations)
			{
				SetHeapAllocationTracing(false);
				PrintHeapAllocationTraces(double(MeasuredFrames));
			}
			std::fprintf(stderr, "bench_combat: out at the end: %d enemies, %d skulls, %d bullets\n", Scene.CountOut(Scene.Kinds[0].Class) + Scene.CountOut(Scene.Kinds[1].Class) + Scene.CountOut(Scene.Kinds[2].Class) + Scene.CountOut(Scene.Kinds[3].Class) + Scene.CountOut(Scene.Kinds[4].Class), Scene.CountOut(Scene.Kinds[5].Class), Scene.CountOut(ABullet::StaticClass()));
		}
		const double Median = MedianOf(Frames);
		const double Sum = Totals[0] + Totals[1] + Totals[2] + Totals[3] + Totals[4];
		std::fprintf(stderr, "bench_combat: median %.1f us, worst %.1f us (frame %d), %.2f allocations per frame\n", Median * 1e6, Frames[size_t(WorstIndex)] * 1e6, WorstIndex, Allocations);
		for (int32 Index = 0; Index < NumSplits; ++Index)
		{
			std::fprintf(stderr, "  %-40s mean share %5.1f%%, worst frame %8.1f us\n", SplitNames[Index], 100. * Totals[size_t(Index)] / Sum, WorstSplit[size_t(Index)] * 1e6);
		}
		// The ticks by owner, over the whole frame (the physics step and timers are not ticks: see above).
		std::fprintf(stderr, "  ticks by owner (their time within the frame):\n");
		for (int32 Index = 0; Index < NumOwners; ++Index)
		{
			std::fprintf(stderr, "    %-46s mean share %5.1f%%, worst frame %8.1f us\n", OwnerNames[Index], 100. * OwnerTotals[size_t(Index)] / Sum, WorstOwners[size_t(Index)] * 1e6);
		}
		std::fprintf(stderr, "  targets: median under 1000 us %s; 0 allocations per frame %s\n", Median < 1e-3 ? "met" : "NOT met", Allocations == 0. ? "met" : "NOT met");
		State.counters["Median frame us"] = benchmark::Counter(Median * 1e6);
		State.counters["Worst frame us"] = benchmark::Counter(Frames[size_t(WorstIndex)] * 1e6);
		State.counters["Allocs/frame"] = benchmark::Counter(Allocations);
	}
}

BENCHMARK(CombatFrames)->Name("Combat: 10,000 steady frames")->Iterations(1)->Unit(benchmark::kMillisecond);
