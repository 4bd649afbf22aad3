// What the enemies' trees stand on: the player query context, and the blackboard contract as the test content
// declares it, including keys of another type than a writer uses.

#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "Core/AI/FindPlayerQueryContext.h"
#include "EnvironmentQuery/EnvQueryTypes.h"

#include "Cindermarrow/Enemies/EnemyTest.h"

namespace
{
	using EnemyAITest = FEnemyTest;

	/** A query instance run by the querier in the test world. */
	FEnvQueryInstance QueryBy(AActor* Querier)
	{
		FEnvQueryInstance Instance;
		Instance.Owner = Querier;
		Instance.World = Querier->GetWorld();
		return Instance;
	}
}

TEST_F(EnemyAITest, ThePlayerContextProvidesThePlayerPawnOrNothing)
{
	struct FCase
	{
		const char* Name;
		bool bPawn;
		bool bPlayerController;
	};
	const FCase Cases[] = {
		{"the player pawn", true, true},
		{"a player controller without a pawn", false, true},
		{"no player controller", false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		if (!Case.bPawn)
		{
			PlayerController->UnPossess();
		}
		if (!Case.bPlayerController)
		{
			PlayerController->Destroy();
		}
		AEnemyTestEnemy* Querier = Spawn<AEnemyTestEnemy>(FVector(500.f, 0.f, 0.f));
		FEnvQueryInstance Query = QueryBy(Querier);
		TArray<AActor*> Actors;
		EXPECT_EQ(Query.PrepareContext(UFindPlayerQueryContext::StaticClass(), Actors), Case.bPawn);
		EXPECT_EQ(Actors, Case.bPawn ? TArray<AActor*>{ Player } : TArray<AActor*>{});
	}
}

TEST_F(EnemyAITest, InTheTestContentbAttackMeleeIsDrivenByTheBoolWriterOnly)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	ASSERT_NE(Enemy, nullptr);
	UBlackboardComponent* Blackboard = BlackboardOf(Enemy);
	ASSERT_NE(Blackboard, nullptr);
	Blackboard->SetValueAsInt(TEXT("bAttackMelee"), 1); // the line check's write
	EXPECT_FALSE(Blackboard->GetValueAsBool(TEXT("bAttackMelee")));
	Blackboard->SetValueAsBool(TEXT("bAttackMelee"), true); // the service's write
	EXPECT_TRUE(Blackboard->GetValueAsBool(TEXT("bAttackMelee")));
}

TEST_F(EnemyAITest, AnEnemyOnABlackboardWithoutItsKeysStillRunsAndWritesNothing)
{
	// "EnemyState" of the wrong type and no "Player" key: content mistakes the game does not detect.
	UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("EnemyState"));
	UBehaviorTree* Mistaken = MakeTree(Blackboard);
	SpawnPool(AEnemyTestEnemy::StaticClass());
	ForEachEnemy([&](AEnemyTestEnemy& Idle) { Idle.MyBT = Mistaken; });
	AEnemyTestEnemy* Enemy = Take();
	ASSERT_NE(Enemy, nullptr);
	UBlackboardComponent* Keys = BlackboardOf(Enemy);
	ASSERT_NE(Keys, nullptr);
	Keys->SetValueAsInt(TEXT("EnemyState"), 7);
	Enemy->EnemyState = EEnemyStateEnum::EnemyState_Stunned;
	Enemy->ReturnToNormalState();
	EXPECT_EQ(Enemy->EnemyState, EEnemyStateEnum::EnemyState_Normal) << "the enemy's own copy still changes";
	EXPECT_EQ(Keys->GetValueAsInt(TEXT("EnemyState")), 7);
	EXPECT_EQ(Enemy->TrackingReference, Player->TrackingPoint);
	Tick(3);
	EXPECT_TRUE(Enemy->EnemyAIController->BrainComponent->IsRunning());
}
