// The dog and the rolling skull at the game's scale: 10 skulls and 5 dogs running their attack trees among 30 other
// enemies that wait, on a floor, around a target that circles. The skulls are pushed every frame the way path
// following pushes them. Reports the cost of a whole frame and its heap allocations, counted at malloc level (per
// frame, and the share of frames that allocate at all); and the cost of the skulls' rolling bodies alone against the
// same capsules pushed by the same forces on bare Bullet, with their ratio.

#include "FrameAllocations.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/AI/EnemyAIController.h"
#include "Core/AI/Tasks/BTTask_BackJump.h"
#include "Core/AI/Tasks/BTTask_CheckBack.h"
#include "Core/AI/Tasks/BTTask_PreCharge.h"
#include "Core/AI/Tasks/BTTask_SelectNextChihuahuaAttack.h"
#include "Core/AI/Tasks/BTTask_SkullFacePlayer.h"
#include "Core/AI/Tasks/BTTask_SkullJumpAttack.h"
#include "Core/AI/Tasks/BTTask_StraightenSkull.h"
#include "Core/Characters/Chihuahua.h"
#include "Core/Characters/RollingCharMovementComponent.h"
#include "Core/Characters/RollingSkull.h"
#include "Engine/CollisionProfile.h"
#include "Engine/TargetPoint.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumSkulls = 10;
	constexpr int32 NumDogs = 5;
	constexpr int32 NumOthers = 30;
	/** Frames run before measuring: every tree has been round its loop. */
	constexpr int32 WarmUpFrames = 900;
	constexpr float FloorHalf = 20000.f;
	/** Radius and angular speed of the target's circle. */
	constexpr float TargetRadius = 600.f;
	constexpr float TargetTurnRate = 0.5f;
	/** The physics scene's substeps per 1/90 s frame (120 per second, whole substeps). */
	constexpr int32 Substeps = 2;

	/** A world with a floor and a target point, built the way a map load builds it. */
	struct FKindsLevel
	{
		FKindsLevel()
		{
			World = UWorld::CreateWorld(FName(TEXT("EnemyKindsBenchmark")), 1);
			FString Error;
			AActor* Floor = World->CreatePlacedActor(AActor::StaticClass(), FName(TEXT("Floor")), Error);
			UBoxComponent* Box = NewObject<UBoxComponent>(Floor, UBoxComponent::StaticClass(), FName(TEXT("Shape")));
			Floor->SetRootComponent(Box);
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Box->InitBoxExtent(FVector(FloorHalf, FloorHalf, 50.f));
			Floor->SetActorLocation(FVector(0.f, 0.f, -50.f));
			World->InitializePlacedActors();
			World->BeginPlay();
			Target = World->SpawnActor<ATargetPoint>(ATargetPoint::StaticClass(), FVector(TargetRadius, 0.f, 100.f), FRotator::ZeroRotator);
		}
		~FKindsLevel() { World->DestroyWorld(EEndPlayReason::Quit); }

		/** An enemy of the class at the location, tracking the target, driven by a controller running the tree. */
		template <typename T>
		T* SpawnEnemy(const FVector& Location, UBehaviorTree* Tree) const
		{
			T* Enemy = World->SpawnActor<T>(T::StaticClass(), Location, FRotator::ZeroRotator);
			Enemy->TrackingReference = Target;
			Enemy->DamageReference = Target;
			AEnemyAIController* Controller = World->SpawnActor<AEnemyAIController>(AEnemyAIController::StaticClass(), Location, FRotator::ZeroRotator);
			Controller->Possess(Enemy);
			Controller->RunBehaviorTree(Tree);
			Enemy->EnemyAIController = Controller;
			return Enemy;
		}

		/** Moves the target a frame along its circle. */
		void MoveTarget(int64 Frame) const
		{
			const float Angle = TargetTurnRate * FrameSeconds * static_cast<float>(Frame);
			Target->SetActorLocation(FVector(TargetRadius * std::cos(Angle), TargetRadius * std::sin(Angle), 100.f));
		}

		UWorld* World = nullptr;
		ATargetPoint* Target = nullptr;
	};

	UBlackboardData* BuildBlackboard()
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
		Blackboard->AddKey<UBlackboardKeyType_Enum>(TEXT("ChihuahuaState"))->EnumType = StaticEnum<EChihuahuaStateEnum>();
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("ChargeEndPosition"));
		return Blackboard;
	}

	/** A tree looping over the tasks, with a pause of Pause seconds after them. */
	UBehaviorTree* BuildLoop(UBlackboardData* Blackboard, std::initializer_list<UClass*> Tasks, float Pause)
	{
		UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
		Tree->BlackboardAsset = Blackboard;
		UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
		for (UClass* Task : Tasks)
		{
			Root->AddChild(NewObject<UBTTaskNode>(Tree, Task));
		}
		UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(Tree);
		Wait->WaitTime = Pause;
		Root->AddChild(Wait);
		Tree->RootNode = Root;
		return Tree;
	}

	/** The push path following gives a skull toward the target. */
	void PushSkull(ARollingSkull* Skull, const AActor* Target)
	{
		const FVector Toward = (Target->GetActorLocation() - Skull->GetActorLocation()) * FVector(1.f, 1.f, 0.f);
		Skull->GetCharacterMovement()->HandleDirectMoveRequest(Toward.GetSafeNormal() * 300.f, false);
	}

	FVector Ring(int32 Index, int32 Count, float Radius)
	{
		const float Angle = 2.f * PI * static_cast<float>(Index) / static_cast<float>(Count);
		return FVector(Radius * std::cos(Angle), Radius * std::sin(Angle), 100.f);
	}

	void BM_EnemyKindsFrame(benchmark::State& State)
	{
		FKindsLevel Level;
		UBlackboardData* Blackboard = BuildBlackboard();
		UBehaviorTree* SkullTree = BuildLoop(Blackboard, { UBTTask_SkullFacePlayer::StaticClass(), UBTTask_StraightenSkull::StaticClass(), UBTTask_SkullJumpAttack::StaticClass() }, 2.f);
		UBehaviorTree* DogTree = BuildLoop(Blackboard, { UBTTask_SelectNextChihuahuaAttack::StaticClass(), UBTTask_PreCharge::StaticClass(), UBTTask_CheckBack::StaticClass(), UBTTask_BackJump::StaticClass() }, 0.5f);
		UBehaviorTree* WaitTree = BuildLoop(Blackboard, {}, 1.f);
		std::vector<ARollingSkull*> Skulls;
		for (int32 Index = 0; Index < NumSkulls; ++Index)
		{
			Skulls.push_back(Level.SpawnEnemy<ARollingSkull>(Ring(Index, NumSkulls, 2500.f), SkullTree));
		}
		for (int32 Index = 0; Index < NumDogs; ++Index)
		{
			Level.SpawnEnemy<AChihuahua>(Ring(Index, NumDogs, 4000.f), DogTree);
		}
		for (int32 Index = 0; Index < NumOthers; ++Index)
		{
			Level.SpawnEnemy<ABasicEnemy>(Ring(Index, NumOthers, 6000.f), WaitTree);
		}
		int64 Frame = 0;
		const auto RunFrame = [&] {
			Level.MoveTarget(Frame++);
			for (ARollingSkull* Skull : Skulls)
			{
				PushSkull(Skull, Level.Target);
			}
			Level.World->Tick(FrameSeconds);
		};
		for (int32 WarmUp = 0; WarmUp < WarmUpFrames; ++WarmUp)
		{
			RunFrame();
		}
		RunCountingAllocations(State, RunFrame);
	}
	BENCHMARK(BM_EnemyKindsFrame)->Unit(benchmark::kMicrosecond);

	/** The skulls' bodies on bare Bullet, in metres: capsules of the skull's size and mass on a box floor, damped as
	 *  the skull's capsule is, pushed by the same force every frame. */
	struct FBareSkulls
	{
		FBareSkulls(const std::vector<FVector>& Places, float Radius, float HalfHeight, float Mass)
			: Dispatcher(&Configuration), World(&Dispatcher, &Broadphase, &Solver, &Configuration), Floor(btVector3(FloorHalf / 100.f, FloorHalf / 100.f, 0.5f)), Capsule(Radius / 100.f, 2.f * (HalfHeight - Radius) / 100.f)
		{
			World.setGravity(btVector3(0, 0, -9.8f));
			World.getSolverInfo().m_numIterations = 10;
			btRigidBody::btRigidBodyConstructionInfo FloorInfo(0.f, nullptr, &Floor);
			FloorBody = new btRigidBody(FloorInfo);
			FloorBody->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, -0.5f)));
			World.addRigidBody(FloorBody);
			btVector3 Inertia(0, 0, 0);
			Capsule.calculateLocalInertia(Mass, Inertia);
			for (const FVector& Place : Places)
			{
				btRigidBody::btRigidBodyConstructionInfo Info(Mass, nullptr, &Capsule, Inertia);
				btRigidBody* Body = new btRigidBody(Info);
				Body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(Place.X / 100.f, Place.Y / 100.f, Place.Z / 100.f)));
				Body->setDamping(1.f - std::exp(-0.1f), 1.f - std::exp(-0.1f));
				Body->setActivationState(DISABLE_DEACTIVATION);
				World.addRigidBody(Body);
				Bodies.push_back(Body);
			}
		}
		~FBareSkulls()
		{
			for (btRigidBody* Body : Bodies)
			{
				World.removeRigidBody(Body);
				delete Body;
			}
			World.removeRigidBody(FloorBody);
			delete FloorBody;
		}

		/** One frame: each body pushed toward the target (the force in newtons), then the substeps. */
		void Frame(const FVector& Target, float ForceNewtons)
		{
			const btVector3 Goal(Target.X / 100.f, Target.Y / 100.f, 0.f);
			for (btRigidBody* Body : Bodies)
			{
				btVector3 Toward = Goal - Body->getWorldTransform().getOrigin();
				Toward.setZ(0.f);
				if (Toward.length2() > 1e-8f)
				{
					Body->applyCentralForce(Toward.normalized() * ForceNewtons);
				}
			}
			for (int32 Substep = 0; Substep < Substeps; ++Substep)
			{
				World.stepSimulation(FrameSeconds / float(Substeps), 0, FrameSeconds / float(Substeps));
			}
			World.clearForces();
		}

		btDefaultCollisionConfiguration Configuration;
		btCollisionDispatcher Dispatcher;
		btDbvtBroadphase Broadphase;
		btSequentialImpulseConstraintSolver Solver;
		btDiscreteDynamicsWorld World;
		btBoxShape Floor;
		btCapsuleShapeZ Capsule;
		btRigidBody* FloorBody = nullptr;
		std::vector<btRigidBody*> Bodies;
	};

	double Seconds(std::chrono::steady_clock::time_point From, std::chrono::steady_clock::time_point To)
	{
		return std::chrono::duration<double>(To - From).count();
	}

	void BM_SkullBodies(benchmark::State& State)
	{
		// Skulls alone, without trees: only their rolling bodies work.
		FKindsLevel Level;
		std::vector<ARollingSkull*> Skulls;
		std::vector<FVector> Places;
		for (int32 Index = 0; Index < NumSkulls; ++Index)
		{
			Places.push_back(Ring(Index, NumSkulls, 2500.f));
			ARollingSkull* Skull = Level.World->SpawnActor<ARollingSkull>(ARollingSkull::StaticClass(), Places.back(), FRotator::ZeroRotator);
			Skulls.push_back(Skull);
		}
		const UCapsuleComponent* Capsule = Skulls[0]->GetCapsuleComponent();
		const float RollTorque = Cast<URollingCharMovementComponent>(Skulls[0]->GetCharacterMovement())->RollTorque;
		// The stand-in's force unit is kg·cm/s²: a hundredth of a newton.
		FBareSkulls Bare(Places, Capsule->GetScaledCapsuleRadius(), Capsule->GetScaledCapsuleHalfHeight(), Capsule->GetMass());
		const float ForceNewtons = RollTorque / 100.f;

		double StandIn = 0.;
		double Bullet = 0.;
		uint64 Allocations = 0;
		int64 Frame = 0;
		for (auto _ : State)
		{
			Level.MoveTarget(Frame);
			const auto Begin = std::chrono::steady_clock::now();
			const uint64 Before = GetHeapAllocationCount();
			for (ARollingSkull* Skull : Skulls)
			{
				PushSkull(Skull, Level.Target);
			}
			Level.World->Tick(FrameSeconds);
			Allocations += GetHeapAllocationCount() - Before;
			const auto Middle = std::chrono::steady_clock::now();
			Bare.Frame(Level.Target->GetActorLocation(), ForceNewtons);
			const auto End = std::chrono::steady_clock::now();
			StandIn += Seconds(Begin, Middle);
			Bullet += Seconds(Middle, End);
			++Frame;
			State.SetIterationTime(Seconds(Begin, Middle));
		}
		const double Count = static_cast<double>(FMath::Max<int64>(Frame, 1));
		State.counters["stand-in us"] = StandIn * 1e6 / Count;
		State.counters["Bullet us"] = Bullet * 1e6 / Count;
		State.counters["ratio"] = Bullet > 0. ? StandIn / Bullet : 0.;
		State.counters["allocs_per_frame"] = static_cast<double>(Allocations) / Count;
	}
	BENCHMARK(BM_SkullBodies)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
