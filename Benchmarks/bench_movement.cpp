// Enemies walking at the game's scale: 30 AI-controlled characters on a navigation mesh (a floor with pillars),
// each running a tree that walks it between two points with the MoveTo task, so that the trees, path following and
// character movement all work every frame. Reports the cost of a whole frame for the 30 and its heap allocations,
// counted at malloc level (per frame, and the share of frames that allocate at all); and the cost of one character's movement step against the same sweeps (one move, one
// floor check) on bare Bullet, with their ratio.

#include "HeapCounter.h"

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "Components/BoxComponent.h"
#include "Components/BrushComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <chrono>
#include <memory>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumEnemies = 30;
	/** Frames run before measuring: every agent has started and finished moves. */
	constexpr int32 WarmUpFrames = 900;
	/** The floor's half size; pillars stand in a grid on it. */
	constexpr float FloorHalf = 2000.f;

	/** A world with a floor, pillars and navigation over them, built the way a map load builds it. */
	struct FMovementLevel
	{
		explicit FMovementLevel(bool bNavigation)
		{
			World = UWorld::CreateWorld(FName(TEXT("MovementBenchmark")), 1);
			PlaceBox(TEXT("Floor"), FVector(0.f, 0.f, -10.f), FVector(FloorHalf, FloorHalf, 10.f));
			for (int32 Index = 0; Index < 9; ++Index)
			{
				const FVector Center(-1000.f + 1000.f * (Index % 3), -1000.f + 1000.f * (Index / 3), 150.f);
				PlaceBox(*FString::Printf(TEXT("Pillar%d"), Index), Center, FVector(100.f, 100.f, 150.f));
			}
			if (bNavigation)
			{
				FString Error;
				ANavMeshBoundsVolume* Bounds = Cast<ANavMeshBoundsVolume>(World->CreatePlacedActor(ANavMeshBoundsVolume::StaticClass(), FName(TEXT("NavBounds")), Error));
				Bounds->GetBrushComponent()->BrushExtent = FVector(FloorHalf - 100.f, FloorHalf - 100.f, 300.f);
				Bounds->SetActorLocation(FVector(0.f, 0.f, 100.f));
			}
			World->InitializePlacedActors();
			World->BeginPlay();
		}
		~FMovementLevel() { World->DestroyWorld(EEndPlayReason::Quit); }

		void PlaceBox(const TCHAR* Name, const FVector& Location, const FVector& HalfSize)
		{
			FString Error;
			AActor* Actor = World->CreatePlacedActor(AActor::StaticClass(), FName(Name), Error);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor, UBoxComponent::StaticClass(), FName(TEXT("Shape")));
			Actor->SetRootComponent(Box);
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Box->InitBoxExtent(HalfSize);
			Actor->SetActorLocation(Location);
		}

		UWorld* World = nullptr;
	};

	/** Sequence [ MoveTo A, MoveTo B ]: each agent walks between its two points for ever. */
	UBehaviorTree* BuildShuttleTree()
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("A"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("B"));
		UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
		Tree->BlackboardAsset = Blackboard;
		UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
		for (const TCHAR* Key : { TEXT("A"), TEXT("B") })
		{
			UBTTask_MoveTo* Move = NewObject<UBTTask_MoveTo>(Tree);
			Move->BlackboardKey.SelectedKeyName = FName(Key);
			Move->AcceptableRadius = 50.f;
			Root->AddChild(Move);
		}
		Tree->RootNode = Root;
		return Tree;
	}

	void BM_EnemiesFrame(benchmark::State& State)
	{
		FMovementLevel Level(true);
		UBehaviorTree* Tree = BuildShuttleTree();
		for (int32 Index = 0; Index < NumEnemies; ++Index)
		{
			// Rows of agents crossing the pillar field, each between its own two points.
			const float Y = -1500.f + 100.f * Index;
			const FVector A(-1700.f, Y, 0.f);
			const FVector B(1700.f, -Y, 0.f);
			ACharacter* Pawn = Level.World->SpawnActor<ACharacter>(ACharacter::StaticClass(), A + FVector(0.f, 0.f, 92.f), FRotator::ZeroRotator);
			AAIController* Controller = Level.World->SpawnActor<AAIController>(AAIController::StaticClass(), A, FRotator::ZeroRotator);
			Controller->Possess(Pawn);
			Controller->RunBehaviorTree(Tree);
			Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("A"), A);
			Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("B"), B);
		}
		for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
		{
			Level.World->Tick(FrameSeconds);
		}
		// Counted around each frame only, so that the benchmark library's own bookkeeping stays out.
		uint64 Allocations = 0;
		uint64 AllocatingFrames = 0;
		for (auto _ : State)
		{
			const uint64 Before = GetHeapAllocationCount();
			Level.World->Tick(FrameSeconds);
			const uint64 Made = GetHeapAllocationCount() - Before;
			Allocations += Made;
			AllocatingFrames += Made > 0 ? 1 : 0;
		}
		const double Frames = static_cast<double>(State.iterations());
		State.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Allocations) / Frames);
		State.counters["allocating_frames"] = benchmark::Counter(static_cast<double>(AllocatingFrames) / Frames);
	}
	BENCHMARK(BM_EnemiesFrame)->Unit(benchmark::kMicrosecond);

	/** The movement sweeps of one walking step on bare Bullet: a capsule on a box floor, one move, one floor check. */
	struct FBareSweeps
	{
		FBareSweeps()
			: Dispatcher(&Configuration), World(&Dispatcher, &Broadphase, &Configuration), Floor(btVector3(FloorHalf, FloorHalf, 10.f)), Capsule(34.f, 2.f * (88.f - 34.f)), FloorCheck(33.5f, 2.f * (88.f - 34.f) * 0.9f)
		{
			FloorObject.setCollisionShape(&Floor);
			btTransform FloorTransform;
			FloorTransform.setIdentity();
			FloorTransform.setOrigin(btVector3(0.f, 0.f, -10.f));
			FloorObject.setWorldTransform(FloorTransform);
			World.addCollisionObject(&FloorObject);
			World.updateAabbs();
		}

		/** One step from Location by Delta: the swept move, then the floor check below the end. */
		bool Step(btVector3& Location, const btVector3& Delta)
		{
			btTransform From;
			From.setIdentity();
			From.setOrigin(Location);
			btTransform To = From;
			To.setOrigin(Location + Delta);
			btCollisionWorld::ClosestConvexResultCallback Move(From.getOrigin(), To.getOrigin());
			World.convexSweepTest(&Capsule, From, To, Move);
			Location = Move.hasHit() ? Location + Delta * Move.m_closestHitFraction : Location + Delta;
			From.setOrigin(Location);
			To.setOrigin(Location - btVector3(0.f, 0.f, 50.f));
			btCollisionWorld::ClosestConvexResultCallback Floor(From.getOrigin(), To.getOrigin());
			World.convexSweepTest(&FloorCheck, From, To, Floor);
			return Floor.hasHit();
		}

		btDefaultCollisionConfiguration Configuration;
		btCollisionDispatcher Dispatcher;
		btDbvtBroadphase Broadphase;
		btCollisionWorld World;
		btBoxShape Floor;
		btCapsuleShapeZ Capsule;
		btCapsuleShapeZ FloorCheck;
		btCollisionObject FloorObject;
	};

	double Seconds(std::chrono::steady_clock::time_point From, std::chrono::steady_clock::time_point To)
	{
		return std::chrono::duration<double>(To - From).count();
	}

	void BM_CharacterMovementStep(benchmark::State& State)
	{
		FMovementLevel Level(false);
		ACharacter* Character = Level.World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FVector(-1500.f, -1500.f, 90.f), FRotator::ZeroRotator);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		FBareSweeps Bare;
		btVector3 BareLocation(-1500.f, -1500.f, 90.f);
		// Walks back and forth along an empty row of the floor, always at speed.
		for (int32 Frame = 0; Frame < 90; ++Frame)
		{
			Movement->HandleDirectMoveRequest(FVector(600.f, 0.f, 0.f), true);
			Movement->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		}
		double StandIn = 0.;
		double Bullet = 0.;
		uint64 Allocations = 0;
		int64 Steps = 0;
		for (auto _ : State)
		{
			const float Direction = (Steps / 300) % 2 == 0 ? 1.f : -1.f;
			const btVector3 Delta(Direction * 600.f * FrameSeconds, 0.f, 0.f);
			const auto Begin = std::chrono::steady_clock::now();
			const uint64 Before = GetHeapAllocationCount();
			Movement->HandleDirectMoveRequest(FVector(Direction * 600.f, 0.f, 0.f), true);
			Movement->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
			Allocations += GetHeapAllocationCount() - Before;
			const auto Middle = std::chrono::steady_clock::now();
			benchmark::DoNotOptimize(Bare.Step(BareLocation, Delta));
			const auto End = std::chrono::steady_clock::now();
			StandIn += Seconds(Begin, Middle);
			Bullet += Seconds(Middle, End);
			++Steps;
			State.SetIterationTime(Seconds(Begin, Middle));
		}
		const double Count = static_cast<double>(FMath::Max<int64>(Steps, 1));
		State.counters["stand-in us"] = StandIn * 1e6 / Count;
		State.counters["Bullet us"] = Bullet * 1e6 / Count;
		State.counters["ratio"] = Bullet > 0. ? StandIn / Bullet : 0.;
		State.counters["allocs_per_step"] = static_cast<double>(Allocations) / Count;
	}
	BENCHMARK(BM_CharacterMovementStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
