// The attack tasks and the line check: the Bandit's shot and the Mexican's throw with the ammunition count, the
// melee blow, and each kind's closeness and sight of the player.

#include "CollisionTestTypes.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/AI/Tasks/BTTask_CheckShootLine.h"
#include "Core/AI/Tasks/BTTask_MeleeAttack.h"
#include "Core/AI/Tasks/BTTask_ShootPlayer.h"
#include "Core/AI/Tasks/BTTask_ThrowToPlayer.h"
#include "Core/Characters/Bandit.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/RollingSkull.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "DamageTestTypes.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"

#include "Cindermarrow/AI/Tasks/TaskTest.h"

namespace
{
	using AttackTaskTest = FTaskTest;

	/** The line check's flags, in the order of the blackboard; -1 for one left as it was (preset to -1). */
	struct FFlags
	{
		// Integers rather than bools, to leave room for a third state, "not written". The defaults
		// let a case name the leading flags alone: {0, 1} means not close, seeing, and both melee
		// flags untouched.
		int32 Close = -1;
		int32 Seeing = -1;
		int32 MoveMelee = -1;
		int32 AttackMelee = -1;

		static FFlags Of(const UBlackboardComponent& Keys)
		{
			// The aggregate is filled by position, so the keys must be read in the order of the
			// fields.
			return { Keys.GetValueAsInt(TEXT("BoolCloseToTarget")), Keys.GetValueAsInt(TEXT("BoolSeeingTarget")),
				Keys.GetValueAsInt(TEXT("bDistanceMoveMelee")), Keys.GetValueAsInt(TEXT("bAttackMelee")) };
		}
		static void Preset(UBlackboardComponent& Keys)
		{
			// Needed before the task runs: an unset integer key reads 0, which could not be told
			// from a 0 the task wrote.
			for (const TCHAR* Key : { TEXT("BoolCloseToTarget"), TEXT("BoolSeeingTarget"), TEXT("bDistanceMoveMelee"), TEXT("bAttackMelee") })
			{
				Keys.SetValueAsInt(Key, -1);
			}
		}
		bool operator==(const FFlags&) const = default;
	};

	// Lets a failed comparison print the four flags by name instead of as raw bytes.
	std::ostream& operator<<(std::ostream& Out, const FFlags& Flags)
	{
		return Out << "close " << Flags.Close << ", seeing " << Flags.Seeing << ", melee move " << Flags.MoveMelee << ", melee blow " << Flags.AttackMelee;
	}
}

// The count stops at zero instead of turning negative, and both tasks still succeed with nothing
// left.
TEST_F(AttackTaskTest, TheShotAndTheThrowCountAmmoDownToZeroAndNoFurther)
{
	struct FCase
	{
		int32 Ammo;
		int32 Left;
	};
	const FCase Cases[] = { { 3, 2 }, { 1, 0 }, { 0, 0 } };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Ammo);
		ABandit* Bandit = SpawnDriven<ABandit>(FVector(500.f, 0.f, 0.f));
		KeysOf(*Bandit)->SetValueAsInt(TEXT("Ammo"), Case.Ammo);
		EXPECT_EQ(Run(*MakeTask<UBTTask_ShootPlayer>(), *Bandit), EBTNodeResult::Succeeded);
		EXPECT_EQ(KeysOf(*Bandit)->GetValueAsInt(TEXT("Ammo")), Case.Left);

		// Stands on the other side of the origin, 1000 units from the bandit, with a blackboard
		// count of its own.
		AMexican* Mexican = SpawnDriven<AMexican>(FVector(-500.f, 0.f, 0.f));
		KeysOf(*Mexican)->SetValueAsInt(TEXT("Ammo"), Case.Ammo);
		EXPECT_EQ(Run(*MakeTask<UBTTask_ThrowToPlayer>(), *Mexican), EBTNodeResult::Succeeded);
		EXPECT_EQ(KeysOf(*Mexican)->GetValueAsInt(TEXT("Ammo")), Case.Left);
		EXPECT_TRUE(Mexican->bAnimThrow) << "the throw is asked for even without ammunition";
		// The world is not reset between these cases, so the enemies are removed by hand and do
		// not pile up in the next one.
		Bandit->Destroy();
		Mexican->Destroy();
	}
}

// Separates what triggers the blow, the fist touching the player or the altar, from what it hurts,
// which is the DamageReference. For the Mexican and the Mariachi the task deals no damage and just
// sets bAttacks.
TEST_F(AttackTaskTest, TheBlowHurtsTheDamageReferenceOnceWhenTheFistTouchesThePlayerOrTheAltar)
{
	enum class ETouch { Player, Altar, Nothing };
	struct FCase
	{
		const char* Name;
		UClass* EnemyClass;
		ETouch Touch;
		bool bFist;
		// Number of damage records expected over both watched actors.
		int32 Hurts;
		bool bAnimated;
	};
	const FCase Cases[] = {
		{"a content enemy's fist on the altar", AEnemyTestEnemy::StaticClass(), ETouch::Altar, true, 1, false},
		{"a content enemy's fist on the player", AEnemyTestEnemy::StaticClass(), ETouch::Player, true, 1, false},
		{"a content enemy's fist in the air", AEnemyTestEnemy::StaticClass(), ETouch::Nothing, true, 0, false},
		{"a content enemy without a fist", AEnemyTestEnemy::StaticClass(), ETouch::Player, false, 0, false},
		{"a Mexican: the animation hits", AMexican::StaticClass(), ETouch::Player, true, 0, true},
		{"a Mariachi: the animation hits", AMariachi::StaticClass(), ETouch::Player, true, 0, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// Spawned 1000 units up, well away from the reference and from the altar's place in the
		// cases where it is not touched.
		ABasicEnemy* Enemy = Cast<ABasicEnemy>(SpawnDriven(Case.EnemyClass, FVector(0.f, 0.f, 1000.f)));
		ASSERT_NE(Enemy, nullptr);
		ASSERT_NE(Enemy->RPunch, nullptr);
		// Read before the case may set RPunch to null further down.
		const FVector Fist = Enemy->RPunch->GetComponentLocation();
		// The blow hurts the enemy's DamageReference (here an actor of its own: a pawn takes no damage without a game
		// mode), not what the fist touches.
		AFinalDefenseAltar* Altar = Spawn<AFinalDefenseAltar>(Case.Touch == ETouch::Altar ? Fist : FVector(3000.f, 0.f, 0.f));
		// A static mesh component collides through the shapes of its mesh, so the altar's sphere
		// gets a mesh with one ball of radius 5 to have something the fist can overlap.
		UStaticMesh* Ball = NewObject<UStaticMesh>(GetTransientPackage());
		FKSphereElem Sphere;
		Sphere.Radius = 5.f;
		Ball->AggGeom.SphereElems.Add(Sphere);
		Altar->HealthSphere->SetStaticMesh(Ball);
		if (Case.Touch == ETouch::Player)
		{
			// Brings the player to the fist, since the enemy's place is fixed by its spawn.
			Player->SetActorLocation(Fist);
		}
		ADamageTestActor* Reference = Spawn<ADamageTestActor>(FVector(-3000.f, 0.f, 0.f));
		Enemy->DamageReference = Reference;
		Enemy->PunchDamageAmount = 7.f;
		if (!Case.bFist)
		{
			Enemy->RPunch = nullptr;
		}
		Tick(); // overlaps are taken in the physics step
		UDamageTestListener* Listener = NewObject<UDamageTestListener>(World);
		Listener->Watch(Reference);
		// The altar is watched as well, so damage dealt to the touched altar would show up as an
		// extra record and break the count.
		Listener->Watch(Altar);

		EXPECT_EQ(Run(*MakeTask<UBTTask_MeleeAttack>(), *Enemy), EBTNodeResult::Succeeded);
		// ASSERT, because the first record is read right after and must exist.
		ASSERT_EQ(Listener->Records.Num(), Case.Hurts);
		if (Case.Hurts > 0)
		{
			const FDamageTestRecord& Record = Listener->Records[0];
			EXPECT_EQ(Record.DamagedActor, Reference);
			EXPECT_EQ(Record.Damage, 7.f);
			EXPECT_EQ(Record.DamageCauser, Enemy);
			// The blow names the enemy as the causer but passes no controller as the instigator.
			EXPECT_EQ(Record.InstigatedBy, nullptr);
			EXPECT_EQ(Record.DamageType->GetClass(), UEnemyPunchDamageType::StaticClass());
		}
		EXPECT_EQ(Enemy->bAttacks, Case.bAnimated);
	}
}

// Checks closeness and sight apart from each other, and that a kind without a sight check leaves
// that flag alone.
TEST_F(AttackTaskTest, TheLineCheckWritesEachKindsClosenessAndSightOfThePlayer)
{
	const UCapsuleComponent* PlayerCapsule = Player->FindComponentByClass<UCapsuleComponent>();
	ASSERT_NE(PlayerCapsule, nullptr);
	// Kept as a value: the loop resets the world and must not go back to this capsule.
	const FVector PlayerAt = PlayerCapsule->GetComponentLocation();

	enum class EState { Standing, Jumping, Falling };
	struct FCase
	{
		const char* Name;
		UClass* Kind;
		float Distance; // from the player, along X
		float MeleeDistance;
		bool bWall;
		FFlags Expected;
		EState State = EState::Standing;
	};
	// Without a range of its own set, the Mariachi dashes from 250 and the Chihuahua charges from 2500.
	const FCase Cases[] = {
		{"Mariachi in dash range", AMariachi::StaticClass(), 200.f, 150.f, false, {0, 1}},
		{"Mariachi close", AMariachi::StaticClass(), 140.f, 150.f, false, {1, 1}},
		{"Mariachi out of dash range", AMariachi::StaticClass(), 300.f, 150.f, false, {0, 0}},
		{"Mariachi behind a wall", AMariachi::StaticClass(), 200.f, 150.f, true, {0, 0}},
		{"Chihuahua on the ground", AChihuahua::StaticClass(), 1000.f, 150.f, false, {0, 1}},
		{"Chihuahua jumping", AChihuahua::StaticClass(), 1000.f, 150.f, false, {0, 0}, EState::Jumping},
		{"Chihuahua falling", AChihuahua::StaticClass(), 1000.f, 150.f, false, {0, 0}, EState::Falling},
		{"rolling skull close: no sight written", ARollingSkull::StaticClass(), 140.f, 150.f, true, {1, -1}},
		{"rolling skull away", ARollingSkull::StaticClass(), 200.f, 150.f, false, {0, -1}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// The target goes to the centre of the player's capsule, so the distance runs along X
		// alone and the line to the target meets the player.
		Target->SetActorLocation(PlayerAt);
		if (Case.bWall)
		{
			// Halfway between both: at 200 units the wall's centre is 100 from each, and it is 10
			// units thick.
			ACollisionBoxActor* Wall = Spawn<ACollisionBoxActor>(PlayerAt + FVector(Case.Distance * 0.5f, 0.f, 0.f));
			Wall->Box->SetBoxExtent(FVector(5.f, 200.f, 200.f));
		}
		ABasicEnemy* Enemy = Cast<ABasicEnemy>(SpawnDriven(Case.Kind, PlayerAt + FVector(Case.Distance, 0.f, 0.f)));
		ASSERT_NE(Enemy, nullptr);
		Enemy->MeleeDistance = Case.MeleeDistance;
		if (Case.State == EState::Jumping)
		{
			// The flag alone is enough for this case; the dog has not left the ground.
			Enemy->bPressedJump = true;
		}
		if (Case.State == EState::Falling)
		{
			Enemy->GetCharacterMovement()->SetMovementMode(MOVE_Falling);
		}
		// Done after the spawn, as the blackboard belongs to the spawned enemy, and right before
		// the run, so each value found later is the task's.
		FFlags::Preset(*KeysOf(*Enemy));

		EXPECT_EQ(Run(*MakeTask<UBTTask_CheckShootLine>(), *Enemy), EBTNodeResult::Succeeded);
		EXPECT_EQ(FFlags::Of(*KeysOf(*Enemy)), Case.Expected);
	}
}

// The distance counts from the point where the shot or throw starts, so each case first finds that
// point and then moves the player to it.
TEST_F(AttackTaskTest, TheGunmenSeeThePlayerWithinTheirRangeFromTheirMuzzleOrThrowingPoint)
{
	const FVector PlayerAt = Player->FindComponentByClass<UCapsuleComponent>()->GetComponentLocation();
	struct FCase
	{
		const char* Name;
		UClass* Kind;
		float Distance; // from the start of the check to the target, along X
		bool bWall;
		bool bSeenWithRange; // BoolSeeingTarget with a range of 1000
		int32 Close;
		int32 AttackMelee; // Mexican only
	};
	// Being close rules out sight for the Mexican: at 150 and 50 units it is well inside the range
	// of 1000, yet BoolSeeingTarget is 0. The limit of 150 counts as close but not yet as near
	// enough for a blow, which needs less.
	const FCase Cases[] = {
		{"Bandit in range", ABandit::StaticClass(), 600.f, false, true, 0, -1},
		{"Bandit behind a wall", ABandit::StaticClass(), 600.f, true, false, 0, -1},
		{"Mexican in range", AMexican::StaticClass(), 600.f, false, true, 0, 0},
		{"Mexican exactly at melee distance", AMexican::StaticClass(), 150.f, false, false, 1, 0},
		{"Mexican within a blow", AMexican::StaticClass(), 50.f, false, false, 1, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// Spawned 2000 units off at first, because the start of the check can be read only from an
		// existing enemy.
		ABasicEnemy* Enemy = Cast<ABasicEnemy>(SpawnDriven(Case.Kind, PlayerAt + FVector(2000.f, 0.f, 0.f)));
		ASSERT_NE(Enemy, nullptr);
		Enemy->MeleeDistance = 150.f;
		FVector Start;
		if (ABandit* Bandit = Cast<ABandit>(Enemy))
		{
			Bandit->MaxShootRange = 1000.f;
			Start = Bandit->ShootingComponent->GetComponentLocation();
		}
		else if (AMexican* Mexican = Cast<AMexican>(Enemy))
		{
			Mexican->MaxThrowRange = 1000.f;
			Start = Mexican->ThrowingSpawnPoint->GetComponentLocation();
		}
		// The player stands the distance away from the start of the check; sight needs the player at the target.
		const FVector TargetAt = Start - FVector(Case.Distance, 0.f, 0.f);
		// Moves the actor by the offset that takes its capsule's centre from PlayerAt to the
		// target. Setting the actor's location to TargetAt directly would be wrong if the two
		// differed.
		Player->SetActorLocation(Player->GetActorLocation() + (TargetAt - PlayerAt));
		Target->SetActorLocation(TargetAt);
		if (Case.bWall)
		{
			ACollisionBoxActor* Wall = Spawn<ACollisionBoxActor>(TargetAt + FVector(Case.Distance * 0.5f, 0.f, 0.f));
			Wall->Box->SetBoxExtent(FVector(5.f, 200.f, 200.f));
		}
		FFlags::Preset(*KeysOf(*Enemy));

		EXPECT_EQ(Run(*MakeTask<UBTTask_CheckShootLine>(), *Enemy), EBTNodeResult::Succeeded);
		const bool bMexican = Cast<AMexican>(Enemy) != nullptr;
		// bDistanceMoveMelee repeats the closeness for a Mexican and stays at -1 for a Bandit.
		// Within a blow the Mexican therefore gives close 1, seeing 0, melee move 1 and melee blow
		// 1.
		const FFlags Expected{ Case.Close, Case.bSeenWithRange ? 1 : 0, bMexican ? Case.Close : -1, Case.AttackMelee };
		EXPECT_EQ(FFlags::Of(*KeysOf(*Enemy)), Expected);
	}
}
