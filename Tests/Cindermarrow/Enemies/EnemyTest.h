#pragma once

// The world the enemy and AI tests stand on: a bare world with the player (a player controller possessing the
// player pawn, with its tracking point), a pool manager for the enemies, the enemies' blackboard and a tree that
// keeps running, and helpers to take enemies from the pool, read their blackboard and let time pass.

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Core/AI/EnemyAIController.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Characters/Chihuahua.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Pool/PoolManager.h"
#include "AudioDevice.h"
#include "Engine/TargetPoint.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "Sound/SoundBase.h"
#include "Support/BareWorld.h"

#include "EnemyTestTypes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class FEnemyTest : public FBareWorldTest
{
protected:
	using FBareWorldTest::FBareWorldTest;

	void SetUp() override
	{
		FBareWorldTest::SetUp();
		PlayerController = Spawn<APlayerController>();
		Player = Spawn<AMotionControllerPawn>(PlayerLocation);
		PlayerController->Possess(Player);
		ASSERT_NE(Player->TrackingPoint, nullptr) << "the pawn spawns its tracking point when it begins play";
		Tree = MakeTree(MakeEnemyBlackboard());
		WarcrySound = NewObject<USoundBase>(GetTransientPackage(), FName("Warcry"));
		WarcrySound->Duration = 0.1f;
	}

	/**
	 * The blackboard the game's nodes and the enemies write, with the type each key has in the test and demo content.
	 * "bAttackMelee" is Bool: the Mexican's service drives it, and the line check's Int write is ignored.
	 */
	static UBlackboardData* MakeEnemyBlackboard()
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Player"));
		Blackboard->AddKey<UBlackboardKeyType_Enum>(TEXT("EnemyState"))->EnumType = StaticEnum<EEnemyStateEnum>();
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("BaitTarget"));
		Blackboard->AddKey<UBlackboardKeyType_Enum>(TEXT("ChihuahuaState"))->EnumType = StaticEnum<EChihuahuaStateEnum>();
		Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Ammo"));
		for (const TCHAR* Point : { TEXT("TeleportPoint"), TEXT("DashPoint"), TEXT("ChargeEndPosition") })
		{
			Blackboard->AddKey<UBlackboardKeyType_Vector>(Point);
		}
		for (const TCHAR* Flag : { TEXT("BoolCloseToTarget"), TEXT("BoolSeeingTarget"), TEXT("bDistanceMoveMelee") })
		{
			Blackboard->AddKey<UBlackboardKeyType_Int>(Flag);
		}
		for (const TCHAR* Flag : { TEXT("bAttackMelee"), TEXT("bCanMove"), TEXT("bCanAttack"), TEXT("bAttack"), TEXT("bCloseToTarget"),
				 TEXT("bMexicanType"), TEXT("bCanAttackMelee"), TEXT("bIsOnAir") })
		{
			Blackboard->AddKey<UBlackboardKeyType_Bool>(Flag);
		}
		return Blackboard;
	}

	/** A tree on the blackboard that waits for a long time, so it keeps running. */
	static UBehaviorTree* MakeTree(UBlackboardData* Blackboard)
	{
		UBehaviorTree* NewTree = NewObject<UBehaviorTree>(GetTransientPackage());
		NewTree->BlackboardAsset = Blackboard;
		UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(NewTree);
		Wait->WaitTime = 1000.f;
		UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(NewTree);
		Root->AddChild(Wait);
		NewTree->RootNode = Root;
		return NewTree;
	}

	/** A pool manager with one pool of Count enemies of the class, filled and registered. */
	APoolManager* SpawnPool(UClass* EnemyClass, int32 Count = 1) const
	{
		return SpawnPools({ { EnemyClass, Count } });
	}

	/** A pool manager with a pool of each class and size, in that order, filled and registered. */
	APoolManager* SpawnPools(std::initializer_list<std::pair<UClass*, int32>> Pools) const
	{
		const FTransform Origin;
		APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
		for (const auto& [Class, Count] : Pools)
		{
			FActorPool Pool;
			Pool.NumberOfActors = Count;
			Manager->ActorPools.Add(TSubclassOf<AActor>(Class), std::move(Pool));
		}
		Manager->FinishSpawning(Origin);
		return Manager;
	}

	/** The world's enemies of the class, in world order, each set up by Configure (for example while idle). */
	template <typename T = AEnemyTestEnemy, typename FConfigure>
	TArray<T*> ForEachEnemy(FConfigure&& Configure) const
	{
		TArray<T*> Enemies;
		for (TActorIterator<T> It(World); It; ++It)
		{
			Configure(**It);
			Enemies.Add(*It);
		}
		return Enemies;
	}

	/** Pools Count enemies of T that run the test tree, then takes the first out. */
	template <typename T = AEnemyTestEnemy>
	T* PoolAndTake(int32 Count = 1)
	{
		SpawnPool(T::StaticClass(), Count);
		ForEachEnemy<T>([this](T& Enemy) { Enemy.MyBT = Tree; });
		return Take<T>();
	}

	/** The next enemy of T out of its pool, or null. */
	template <typename T = AEnemyTestEnemy>
	static T* Take()
	{
		return Cast<T>(APoolManager::GetFromPool(T::StaticClass()));
	}

	/** The blackboard of the enemy's controller of this life, or null. */
	static UBlackboardComponent* BlackboardOf(const ABasicEnemy* Enemy)
	{
		return Enemy && Enemy->EnemyAIController ? Enemy->EnemyAIController->GetBlackboardComponent() : nullptr;
	}

	/** The world's clock. */
	double Now() const { return static_cast<double>(World->GetTimeSeconds()); }

	/** Runs frames until the clock has advanced by at least Seconds. */
	void TickFor(double Seconds) const
	{
		const double End = Now() + Seconds - 1.e-6;
		while (Now() < End)
		{
			Tick();
		}
	}

	/** The times at which the war cry started playing, in order. */
	TArray<double> CryTimes() const
	{
		TArray<double> Times;
		for (const FAudioRecord& Record : World->GetAudioDevice()->GetRecorder().GetRecords())
		{
			if (Record.Kind == EAudioRecordKind::Play && Record.Sound.Get() == WarcrySound && !Record.bIgnored)
			{
				Times.Add(Record.RealTime);
			}
		}
		return Times;
	}

	const FVector PlayerLocation = FVector(0.f, 0.f, 100.f);
	APlayerController* PlayerController = nullptr;
	AMotionControllerPawn* Player = nullptr;
	UBehaviorTree* Tree = nullptr;
	USoundBase* WarcrySound = nullptr;
};
