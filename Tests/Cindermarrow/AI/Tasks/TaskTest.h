#pragma once

// The world the tree-task tests stand on: the enemy test world, with the project's collision channels and profiles
// (the sight channel, the fists), a target point, and enemies (or other pawns)
// spawned at a place, possessed by a controller of a chosen class that runs a tree on the tasks' blackboard. A task
// runs straight through ExecuteTask on that controller's tree component.

#include "BehaviorTree/BTTaskNode.h"
#include "Engine/TargetPoint.h"

#include "Cindermarrow/Characters/PlayerTest.h"
#include "Cindermarrow/Enemies/EnemyTest.h"

/** How a task test's pawn is driven. */
struct FTaskDriver
{
	/** The controller's class; null leaves the pawn without a controller. */
	UClass* ControllerClass = AEnemyAIController::StaticClass();
	/** Whether the controller runs the tree, which gives it its blackboard. */
	bool bRunTree = true;
};

/** The blackboard of the pawn's controller, or null. */
inline UBlackboardComponent* KeysOf(const APawn& Pawn)
{
	AAIController* Controller = Cast<AAIController>(Pawn.GetController());
	return Controller ? Controller->GetBlackboardComponent() : nullptr;
}

class FTaskTest : public FEnemyTest
{
protected:
	void SetUp() override
	{
		FEnemyTest::SetUp();
		TaskTree = MakeTree(MakeTaskBlackboard());
		Target = Spawn<ATargetPoint>(FVector::ZeroVector);
	}

	/** The keys the tasks use, with the types the tasks write: the line check's flags are all Int here. */
	static UBlackboardData* MakeTaskBlackboard()
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Player"));
		Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Ammo"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("TeleportPoint"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("DashPoint"));
		for (const TCHAR* Flag : { TEXT("BoolCloseToTarget"), TEXT("BoolSeeingTarget"), TEXT("bDistanceMoveMelee"), TEXT("bAttackMelee") })
		{
			Blackboard->AddKey<UBlackboardKeyType_Int>(Flag);
		}
		return Blackboard;
	}

	using FDriver = FTaskDriver;

	/** A pawn of the class at the location, driven as said; an enemy tracks Target. */
	APawn* SpawnDriven(UClass* PawnClass, const FVector& Location, const FDriver& Driver = FDriver())
	{
		APawn* Pawn = Cast<APawn>(World->SpawnActor(PawnClass, &Location));
		if (ABasicEnemy* Enemy = Cast<ABasicEnemy>(Pawn))
		{
			Enemy->TrackingReference = Target;
		}
		if (!Pawn || !Driver.ControllerClass)
		{
			return Pawn;
		}
		AAIController* Controller = Cast<AAIController>(World->SpawnActor(Driver.ControllerClass));
		Controller->Possess(Pawn);
		if (Driver.bRunTree)
		{
			Controller->RunBehaviorTree(TaskTree);
		}
		return Pawn;
	}
	template <typename T>
	T* SpawnDriven(const FVector& Location, const FDriver& Driver = FDriver())
	{
		return Cast<T>(SpawnDriven(T::StaticClass(), Location, Driver));
	}

	/** Runs the task through the tree component of the pawn's controller; a controller that runs no tree gets a bare
	 *  one (no blackboard), and a pawn without a controller is run for by a controller without a pawn. */
	EBTNodeResult::Type Run(UBTTaskNode& Task, APawn& Pawn)
	{
		AAIController* Controller = Cast<AAIController>(Pawn.GetController());
		if (!Controller)
		{
			Controller = Spawn<AEnemyAIController>();
		}
		UBehaviorTreeComponent* TreeComponent = Cast<UBehaviorTreeComponent>(Controller->BrainComponent);
		if (!TreeComponent)
		{
			TreeComponent = NewObject<UBehaviorTreeComponent>(Controller);
		}
		return Task.ExecuteTask(*TreeComponent, nullptr);
	}

	/** A task node of T, set up by Configure. */
	template <typename T, typename FConfigure>
	static T* MakeTask(FConfigure&& Configure)
	{
		T* Task = NewObject<T>(GetTransientPackage());
		Configure(*Task);
		return Task;
	}
	template <typename T>
	static T* MakeTask()
	{
		return MakeTask<T>([](T&) {});
	}

	/** Loaded before the fixture's world is built. */
	FScopedProjectCollision ProjectCollision;
	UBehaviorTree* TaskTree = nullptr;
	/** What the enemies track; tests move it. */
	ATargetPoint* Target = nullptr;
};

/** Vectors equal within Tolerance in every component. */
inline ::testing::AssertionResult NearlyEqual(const FVector& Actual, const FVector& Expected, float Tolerance = 0.01f)
{
	if (FVector::Dist(Actual, Expected) <= Tolerance)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "(" << Actual.X << ", " << Actual.Y << ", " << Actual.Z << ") is not ("
										 << Expected.X << ", " << Expected.Y << ", " << Expected.Z << ")";
}
