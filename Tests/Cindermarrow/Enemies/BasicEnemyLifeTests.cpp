// An enemy's lives in and out of its pool: a new controller running MyBT each time it leaves, the player as its
// target, the controller let go and destroyed when it returns, the targets content may set, the war cries, and the
// three ways back to the pool (death is elsewhere): the distance check content starts, the kill Z, and a return.

#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/WorldSettings.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtr.h"

#include "EnemyTest.h"

namespace
{
	using BasicEnemyLifeTest = FEnemyTest;
}

TEST_F(BasicEnemyLifeTest, EachLifeHasItsOwnControllerRunningMyBTWithThePlayerAsTarget)
{
	SpawnPool(AEnemyTestEnemy::StaticClass());
	// The tree is set while the enemy is still idle because the brain is already running by the
	// time Take hands it over. Setting MyBT after Take would be too late for this life.
	AEnemyTestEnemy* Idle = ForEachEnemy([this](AEnemyTestEnemy& Enemy) { Enemy.MyBT = Tree; })[0];
	EXPECT_EQ(Idle->GetController(), nullptr) << "an idle enemy has no controller";
	EXPECT_FALSE(Idle->IsEnabled());
	// Damaging the idle enemy gives the later full-health check something to prove: leaving the
	// pool has to refill Health to MaxHealth.
	Idle->HealthComponent->Health = 5.f;

	AEnemyTestEnemy* Enemy = Take();
	ASSERT_EQ(Enemy, Idle);
	AEnemyAIController* First = Enemy->EnemyAIController;
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(Enemy->GetController(), First);
	EXPECT_TRUE(Enemy->IsEnabled());
	// BrainComponent is declared as the general brain type, so the cast is needed to reach
	// GetRootTree and also fails if something other than a behavior tree is running.
	const UBehaviorTreeComponent* Brain = Cast<UBehaviorTreeComponent>(First->BrainComponent);
	ASSERT_NE(Brain, nullptr);
	EXPECT_TRUE(Brain->IsRunning());
	EXPECT_EQ(Brain->GetRootTree(), Tree);
	EXPECT_FLOAT_EQ(Enemy->HealthComponent->Health, Enemy->HealthComponent->MaxHealth);
	EXPECT_TRUE(Enemy->GetCharacterMovement()->IsComponentTickEnabled());
	EXPECT_FALSE(Enemy->GetMesh()->bPauseAnims);

	EXPECT_EQ(Enemy->PlayerReference, Player);
	EXPECT_EQ(Enemy->TrackingReference, Player->TrackingPoint) << "enemies chase the player's tracking point";
	EXPECT_EQ(Enemy->DamageReference, Player);
	UBlackboardComponent* Blackboard = BlackboardOf(Enemy);
	ASSERT_NE(Blackboard, nullptr);
	EXPECT_EQ(Blackboard->GetValueAsObject(TEXT("Player")), Player->TrackingPoint);
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("EnemyState")), 0);
	Tick(3);
	EXPECT_TRUE(Brain->IsRunning());
	// A marker for the next life. An integer key that was never written reads 0, so finding 3
	// again at the end would mean the old blackboard was carried over.
	Blackboard->SetValueAsInt(TEXT("Ammo"), 3);

	// Back to the pool: the controller goes with the life.
	const TWeakObjectPtr<AEnemyAIController> FirstLife(First);
	// The name is copied now because First must not be dereferenced once the return has destroyed
	// it. Names are compared later rather than addresses, since a new controller could be
	// allocated where the old one was.
	const FName FirstName = First->GetFName();
	APoolManager::ReturnToPool(Enemy);
	EXPECT_EQ(Enemy->GetController(), nullptr);
	EXPECT_FALSE(FirstLife.IsValid()) << "the controller is destroyed";
	EXPECT_EQ(Enemy->EnemyAIController, nullptr);
	EXPECT_FALSE(Enemy->IsEnabled());
	EXPECT_EQ(Enemy->PlayerReference, nullptr);
	EXPECT_EQ(Enemy->TrackingReference, nullptr);
	EXPECT_EQ(Enemy->DamageReference, nullptr);
	EXPECT_FALSE(Enemy->GetCharacterMovement()->IsComponentTickEnabled());
	EXPECT_TRUE(Enemy->GetMesh()->bPauseAnims);
	Tick();

	// The next life starts afresh, in the normal state.
	Enemy->EnemyState = EEnemyStateEnum::EnemyState_Stunned;
	// The stunned state was written after the return, so resetting it on the way into the pool
	// would not be enough. It has to happen as the enemy leaves.
	ASSERT_EQ(Take(), Enemy);
	ASSERT_NE(Enemy->EnemyAIController, nullptr);
	EXPECT_NE(Enemy->EnemyAIController->GetFName(), FirstName) << "a new controller";
	EXPECT_TRUE(Enemy->EnemyAIController->BrainComponent->IsRunning());
	EXPECT_EQ(Enemy->EnemyState, EEnemyStateEnum::EnemyState_Normal);
	EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsEnum(TEXT("EnemyState")), 0);
	EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsObject(TEXT("Player")), Player->TrackingPoint);
	EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsInt(TEXT("Ammo")), 0) << "nothing of the last life's blackboard survives";
}

TEST_F(BasicEnemyLifeTest, WhatAnEnemyGetsWithoutItsControllerClassItsTreeOrAPlayer)
{
	struct FCase
	{
		const char* Name;
		UClass* EnemyClass; // ABasicEnemy keeps the engine's plain AI controller class
		bool bTree;
		bool bPlayerPawn;
		bool bEnemyController;
		bool bBlackboard;
	};
	// Each row takes away one thing and leaves the other two. The last row still expects a
	// blackboard, as that depends on the enemy controller and the tree, not on there being a
	// player.
	const FCase Cases[] = {
		{"a class that does not name the enemy controller", ABasicEnemy::StaticClass(), true, true, false, false},
		{"no tree", AEnemyTestEnemy::StaticClass(), false, true, true, false},
		{"no player pawn", AEnemyTestEnemy::StaticClass(), true, false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		if (!Case.bPlayerPawn)
		{
			// Unpossessing leaves the pawn in the world, so the null references expected below
			// show that the target is the pawn the player controls, not just one that exists. It
			// must happen before the enemy leaves its pool, when the target is picked.
			PlayerController->UnPossess();
		}
		SpawnPool(Case.EnemyClass);
		ForEachEnemy<ABasicEnemy>([&](ABasicEnemy& Enemy) {
			Enemy.MyBT = Case.bTree ? Tree : nullptr;
			Enemy.WarcrySound = WarcrySound;
			// Equal bounds leave nothing random: cries come at 0.5 s and 1.0 s, and the third
			// would be due at 1.5 s, after the 1.2 s ticked below.
			Enemy.MinRandomWarcryFrequency = 0.5f;
			Enemy.MaxRandomWarcryFrequency = 0.5f;
		});
		// The pool is asked directly and the result cast to the base class, because the first
		// row's enemy is not an AEnemyTestEnemy.
		ABasicEnemy* Enemy = Cast<ABasicEnemy>(APoolManager::GetFromPool(Case.EnemyClass));
		ASSERT_NE(Enemy, nullptr);
		EXPECT_NE(Enemy->GetController(), nullptr) << "a controller of the class's own AI controller class";
		EXPECT_EQ(Enemy->EnemyAIController != nullptr, Case.bEnemyController);
		// Being out of the pool is not enough to be enabled: with a plain AI controller the enemy
		// is possessed, yet IsEnabled stays false.
		EXPECT_EQ(Enemy->IsEnabled(), Case.bEnemyController);
		EXPECT_EQ(BlackboardOf(Enemy) != nullptr, Case.bBlackboard);
		EXPECT_EQ(Enemy->PlayerReference, Case.bPlayerPawn ? Player : nullptr);
		EXPECT_EQ(Enemy->TrackingReference, Case.bPlayerPawn ? Player->TrackingPoint : nullptr);
		EXPECT_EQ(Enemy->DamageReference, Case.bPlayerPawn ? static_cast<AActor*>(Player) : nullptr);
		TickFor(1.2);
		EXPECT_EQ(CryTimes().Num(), Case.bEnemyController ? 2 : 0) << "war cries need the enemy controller";

		// Whatever it got, it goes back without its controller.
		APoolManager::ReturnToPool(Enemy);
		EXPECT_EQ(Enemy->GetController(), nullptr);
	}
}

TEST_F(BasicEnemyLifeTest, SetTargetReferenceTracksThePlayerAtItsTrackingPointAndAnyOtherActorItself)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	ASSERT_NE(Enemy, nullptr);
	AActor* Altar = Spawn<ATargetPoint>(FVector(500.f, 0.f, 0.f));
	struct FCase
	{
		const char* Name;
		AActor* Ref;
		AMotionControllerPawn* PlayerReference;
		AActor* TrackingReference;
	};
	// One enemy goes through all rows, so each row starts from the references the last one left.
	// The altar must clear the PlayerReference set by Take, and the null row must clear all that
	// the player row set.
	const FCase Cases[] = {
		{"another actor", Altar, nullptr, Altar},
		{"the player pawn", Player, Player, Player->TrackingPoint},
		{"nothing", nullptr, nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Enemy->SetTargetReference(Case.Ref);
		EXPECT_EQ(Enemy->PlayerReference, Case.PlayerReference);
		EXPECT_EQ(Enemy->TrackingReference, Case.TrackingReference);
		EXPECT_EQ(Enemy->DamageReference, Case.Ref);
		EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsObject(TEXT("Player")), Case.TrackingReference);
	}
}

TEST_F(BasicEnemyLifeTest, WarCriesFollowTheirBoundsWhileTheEnemyIsInUse)
{
	struct FCase
	{
		const char* Name;
		float Min;
		float Max;
		int32 Cries; // in 3.5 s
	};
	const FCase Cases[] = {
		{"bounds of opposite signs", -1.f, 2.f, 0},
		{"both bounds 0", 0.f, 0.f, 0},
		{"every second", 1.f, 1.f, 3},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		SpawnPool(AEnemyTestEnemy::StaticClass());
		ForEachEnemy([&](AEnemyTestEnemy& Enemy) {
			Enemy.WarcrySound = WarcrySound;
			Enemy.MinRandomWarcryFrequency = Case.Min;
			Enemy.MaxRandomWarcryFrequency = Case.Max;
		});
		AEnemyTestEnemy* Enemy = Take();
		ASSERT_NE(Enemy, nullptr);
		const double Start = Now();
		// 3.5 s ends midway between the third cry and a fourth at 4 s, so a frame of rounding
		// cannot change the count.
		TickFor(3.5);
		const TArray<double> Cries = CryTimes();
		ASSERT_EQ(Cries.Num(), Case.Cries);
		for (int32 Index = 0; Index < Cries.Num(); ++Index)
		{
			// Timers fire on frame boundaries, hence the two-frame tolerance. Index 0 is due 1 s
			// after Start, index 2 after 3 s.
			EXPECT_NEAR(Cries[Index] - Start, Index + 1.0, 2 * FBareWorld::FrameSeconds);
		}
	}
}

TEST_F(BasicEnemyLifeTest, AnEnemyTakenAgainBeforeItsCryCriesOncePerInterval)
{
	SpawnPool(AEnemyTestEnemy::StaticClass());
	ForEachEnemy([this](AEnemyTestEnemy& Enemy) {
		Enemy.WarcrySound = WarcrySound;
		Enemy.MinRandomWarcryFrequency = 1.f;
		Enemy.MaxRandomWarcryFrequency = 1.f;
	});
	AEnemyTestEnemy* Enemy = Take();
	ASSERT_NE(Enemy, nullptr);
	// Half the interval is used up, so a timer surviving the return would cry 0.5, 1.5 and 2.5 s
	// after the retake. Together with the new chain that makes at least six cries instead of
	// three.
	TickFor(0.5);

	// Back and out again before the first cry: only the new life's chain runs.
	APoolManager::ReturnToPool(Enemy);
	ASSERT_EQ(Take(), Enemy);
	const double Retaken = Now();
	TickFor(3.5);
	const TArray<double> Cries = CryTimes();
	ASSERT_EQ(Cries.Num(), 3) << "one chain, one cry per second";
	for (int32 Index = 0; Index < Cries.Num(); ++Index)
	{
		EXPECT_NEAR(Cries[Index] - Retaken, Index + 1.0, 2 * FBareWorld::FrameSeconds);
	}

	// An idle enemy's cry plays nothing and arms nothing.
	APoolManager::ReturnToPool(Enemy);
	Enemy->PlayWarcrySound();
	TickFor(2.0);
	// The recorded cries add up within one world, so a count still at 3 means neither the direct
	// call nor the 2 s after it added one.
	EXPECT_EQ(CryTimes().Num(), 3);
	EXPECT_FALSE(World->GetTimerManager().TimerExists(Enemy->WarcryTimerHandle));
}

TEST_F(BasicEnemyLifeTest, TheDistanceCheckReturnsAnEnemyFartherThanZKillDistanceOnceContentStartsIt)
{
	struct FCase
	{
		const char* Name;
		float Distance;
		bool bReturned;
	};
	const FCase Cases[] = {
		{"farther", 250.f, true},
		{"exactly at the distance", 200.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		AEnemyTestEnemy* Enemy = PoolAndTake();
		ASSERT_NE(Enemy, nullptr);
		Enemy->SetActorLocation(Player->TrackingPoint->GetActorLocation() + FVector(0.f, Case.Distance, 0.f));
		// The first check runs inside this call, since no time is ticked before the result is
		// read. The distance is taken from the tracking point, and the comparison is strict: 200
		// stays, 250 goes.
		Enemy->StartCheckZKill();
		EXPECT_EQ(Enemy->IsEnabled(), !Case.bReturned);
		EXPECT_EQ(Enemy->IsHidden(), Case.bReturned);
	}

	// A check that passes measures again every 2 s, until the enemy is gone.
	ResetWorld();
	AEnemyTestEnemy* Enemy = PoolAndTake();
	const FVector Target = Player->TrackingPoint->GetActorLocation();
	Enemy->SetActorLocation(Target + FVector(150.f, 0.f, 0.f));
	Enemy->StartCheckZKill();
	TickFor(1.0);
	// The enemy is straight above the target, so its horizontal distance is 0 and only the height
	// takes it past 200. The checks fall at 0 s (150, passes) and 2 s (300, returned); the ticks
	// stop at 1.9 s and 2.1 s to bracket the second.
	Enemy->SetActorLocation(Target + FVector(0.f, 0.f, 300.f));
	TickFor(0.9);
	EXPECT_TRUE(Enemy->IsEnabled()) << "the next check is 2 s after the last";
	TickFor(0.2);
	EXPECT_FALSE(Enemy->IsEnabled()) << "measured in three dimensions";
	EXPECT_EQ(Enemy->CheckZKillCalls, 2);
	TickFor(5.0);
	// The check that returned the enemy still armed one more, which runs at about 4 s. Had that
	// one armed another, it would have run at about 6 s, within the 7.1 s ticked, and the count
	// would be 4.
	EXPECT_EQ(Enemy->CheckZKillCalls, 3) << "the check after the return finds no target and stops the chain";
}

TEST_F(BasicEnemyLifeTest, NothingNativeStartsTheDistanceCheckContentDoesByName)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	ASSERT_NE(Enemy, nullptr);
	Enemy->SetActorLocation(Player->TrackingPoint->GetActorLocation() + FVector(1000.f, 0.f, 0.f));
	TickFor(5.0);
	EXPECT_EQ(Enemy->CheckZKillCalls, 0);
	EXPECT_TRUE(Enemy->IsEnabled()) << "far from the player, but nobody asked";

	// A timer set by function name, as content sets one.
	FTimerDynamicDelegate Check;
	// The function is looked up by its reflected name at run time, so renaming CheckZKill or
	// dropping it from reflection would break such callers without a compile error.
	Check.BindUFunction(Enemy, TEXT("CheckZKill"));
	FTimerHandle Handle;
	World->GetTimerManager().SetTimer(Handle, Check, 0.5f, false);
	TickFor(0.6);
	EXPECT_EQ(Enemy->CheckZKillCalls, 1) << "through the virtual";
	EXPECT_FALSE(Enemy->IsEnabled());

	// Without a pool manager the check measures and re-arms, but the enemy stays.
	ResetWorld();
	Enemy = PoolAndTake();
	Enemy->SetActorLocation(Player->TrackingPoint->GetActorLocation() + FVector(1000.f, 0.f, 0.f));
	// The manager goes only after the enemy has been taken, as taking needs it. Checks then run at
	// 0, 2 and 4 s, which gives the three calls counted after 4.1 s.
	APoolManager::Instance->Destroy();
	ASSERT_EQ(APoolManager::Instance, nullptr);
	Enemy->StartCheckZKill();
	TickFor(4.1);
	EXPECT_TRUE(Enemy->IsEnabled());
	EXPECT_EQ(Enemy->CheckZKillCalls, 3);
}

TEST_F(BasicEnemyLifeTest, FallingBelowKillZReturnsTheEnemyToItsPoolAlive)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	ASSERT_NE(Enemy, nullptr);
	World->GetWorldSettings()->KillZ = -1000.f;
	Enemy->SetActorLocation(FVector(0.f, 0.f, -2000.f));
	// The engine notices the fall during this tick, and its default answer is to destroy the
	// actor. The checks below therefore look for destruction as well as for the return.
	Tick();
	EXPECT_TRUE(IsValid(Enemy));
	EXPECT_FALSE(Enemy->IsPendingKillPending());
	EXPECT_FALSE(Enemy->IsEnabled());
	EXPECT_TRUE(Enemy->IsHidden());
	EXPECT_EQ(Take(), Enemy) << "waiting in its pool";
}

TEST_F(BasicEnemyLifeTest, AReturnAfterAnotherReturnIsIgnored)
{
	using FReturn = void (*)(AEnemyTestEnemy&, AActor& FarTarget);
	// Lambdas without captures convert to plain function pointers, which lets the table hold them.
	// That is why the far target is passed as a parameter, even to the two that ignore it.
	const FReturn ByPool = [](AEnemyTestEnemy& Enemy, AActor&) { APoolManager::ReturnToPool(&Enemy); };
	const FReturn ByKillZ = [](AEnemyTestEnemy& Enemy, AActor&) { Enemy.OnFellBelowKillZ(); };
	// Content may still point an idle enemy somewhere; its distance check then asks for a return.
	const FReturn ByDistance = [](AEnemyTestEnemy& Enemy, AActor& FarTarget) {
		// A return clears the target, and a check without one stops before asking for anything.
		// Setting a target again is what makes this second return actually happen.
		Enemy.SetTargetReference(&FarTarget);
		Enemy.StartCheckZKill();
	};
	struct FCase
	{
		const char* Name;
		FReturn First;
		FReturn Second;
	};
	const FCase Cases[] = {
		{"kill Z after a return", ByPool, ByKillZ},
		{"distance check after a return", ByPool, ByDistance},
		{"kill Z twice", ByKillZ, ByKillZ},
		{"distance check after kill Z", ByKillZ, ByDistance},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		AEnemyTestEnemy* Enemy = PoolAndTake();
		ASSERT_NE(Enemy, nullptr);
		AActor* FarTarget = Spawn<ATargetPoint>(FVector(5000.f, 0.f, 0.f));
		Case.First(*Enemy, *FarTarget);
		Case.Second(*Enemy, *FarTarget);
		EXPECT_TRUE(IsValid(Enemy));
		// The first Take shows that the enemy did get back into the pool. A second entry for it
		// would make the next Take hand out the same enemy while it is in use, instead of null.
		EXPECT_EQ(Take(), Enemy);
		EXPECT_EQ(Take(), nullptr) << "queued once, handed out once";
	}
}
