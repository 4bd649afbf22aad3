// The enemy kinds: what each sets on the basic enemy, the Mexican's thrown skulls on their arc, and the bandit's
// shots and the weapon it carries.

#include "CindermarrowGameModeBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/Bandit.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/RollingSkull.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Placeables/Weapons/Rifle.h"
#include "Core/Placeables/Weapons/Shotgun.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Math/RandomSource.h"

#include "EnemyTest.h"
#include "WeaponTestTypes.h"

namespace
{
	// Checks the enemy kinds by setting up their pools, preparing the idle actors and then
	// triggering a throw, a shot, an outfit or a death. MexicanTest and BanditTest build on this
	// class, which supplies the game mode, the draws and a count of played sounds. Preparation
	// comes before Take, so that an enemy enters play with its controller class and tree already
	// set. Randomness is steered by an FScriptedRandom installed on the shared World just around
	// the call under test and removed afterwards, and the number of draws is often checked along
	// with the result.
	class EnemyKindsTest : public FEnemyTest
	{
	protected:
		/** A game mode, without which pawns take no damage. */
		void SetUp() override
		{
			FEnemyTest::SetUp();
			World->AuthorityGameMode = Spawn<ACindermarrowGameModeBase>();
		}

		/** The draw of the scripted generator that gives FRand() == Value (rounded down to a step of 1/32767). */
		static int32 Draw(float Value) { return static_cast<int32>(Value * CM_RAND_MAX); }
		/** The draw that makes a random index below Count come out as Index. */
		static int32 IndexDraw(int32 Index, int32 Count) { return (Index * CM_RAND_MAX + Count - 1) / Count; }

		/** How often the sound started playing. */
		int32 Plays(const USoundBase* Sound) const
		{
			// Counts over everything the recorder holds, and nothing here clears it, so tests
			// compare with a running total and not with one play per action.
			int32 Count = 0;
			for (const FAudioRecord& Record : World->GetAudioDevice()->GetRecorder().GetRecords())
			{
				Count += Record.Kind == EAudioRecordKind::Play && Record.Sound.Get() == Sound && !Record.bIgnored ? 1 : 0;
			}
			return Count;
		}
	};

	/** A Mexican out of its pool beside a pool of skulls whose bodies simulate, so that their launch can be read. */
	class MexicanTest : public EnemyKindsTest
	{
	protected:
		void SetUp() override
		{
			EnemyKindsTest::SetUp();
			// Two skulls are enough because each throw test returns its skull, and few enough for
			// a test to empty the pool with two takes.
			SpawnPools({ { AMexican::StaticClass(), 1 }, { ARollingSkull::StaticClass(), 2 } });
			ForEachEnemy<ARollingSkull>([](ARollingSkull& Skull) {
				Skull.GetCapsuleComponent()->SetSimulatePhysics(true);
				Skull.MinRandomWarcryFrequency = -1.f; // no war cry, so the throw's draw is the only one
			});
			ForEachEnemy<AMexican>([this](AMexican& Idle) {
				Idle.AIControllerClass = AEnemyAIController::StaticClass();
				Idle.MyBT = Tree;
				Idle.MinRandomWarcryFrequency = -1.f;
			});
			Mexican = Take<AMexican>();
			ASSERT_NE(Mexican, nullptr);
			Mexican->SetActorLocation(MexicanLocation);
			Mexican->Throwable = ARollingSkull::StaticClass();
			// A bare sound object is enough, because Plays compares sounds by pointer and nothing
			// has to be audible.
			Mexican->SoundAttackEffect = NewObject<USoundBase>(GetTransientPackage(), FName("Grunt"));
			// Starts at the default location; the tests that throw move it relative to the Mexican
			// first.
			Target = Spawn<ATargetPoint>();
			Mexican->SetTargetReference(Target);
		}

		/** The skull in use after a throw, or null. */
		ARollingSkull* ThrownSkull() const
		{
			ARollingSkull* Thrown = nullptr;
			for (TActorIterator<ARollingSkull> It(World); It; ++It)
			{
				// A hidden skull counts as one resting in its pool. If several were out, the last
				// one visited would win, so a test returns its skull before throwing again.
				Thrown = !It->IsHidden() ? *It : Thrown;
			}
			return Thrown;
		}

		const FVector MexicanLocation = FVector(0.f, 0.f, 100.f);
		AMexican* Mexican = nullptr;
		ATargetPoint* Target = nullptr;
	};

	/** Bandits beside pools of bullets, rifles and shotguns; the bandits run the test tree. */
	class BanditTest : public EnemyKindsTest
	{
	protected:
		void SetUp() override
		{
			EnemyKindsTest::SetUp();
			SpawnPools({ { ABandit::StaticClass(), 2 }, { AWeaponTestBullet::StaticClass(), 4 }, { ARifle::StaticClass(), 1 }, { AShotgun::StaticClass(), 1 } });
			Bandits = ForEachEnemy<ABandit>([this](ABandit& Idle) {
				Idle.AIControllerClass = AEnemyAIController::StaticClass();
				Idle.MyBT = Tree;
				Idle.MinRandomWarcryFrequency = -1.f; // no war cry draws
				Idle.ShootingComponent->BulletType = AWeaponTestBullet::StaticClass();
			});
			// Tests address Bandits[0] and Bandits[1] directly, so setup stops here unless both
			// were found.
			ASSERT_EQ(Bandits.Num(), 2);
			// The speed has to be known before a shot, since FiredDirection divides the velocity
			// by it.
			ForEachEnemy<AWeaponTestBullet>([](AWeaponTestBullet& Bullet) { Bullet.ProjectileMovementComponent->MaxSpeed = 1000.f; });
		}

		/** The direction of the bullet in flight (as fired, not normalised again), or zero without one. */
		FVector FiredDirection() const
		{
			for (TActorIterator<AWeaponTestBullet> It(World); It; ++It)
			{
				const UProjectileMovementComponent* Movement = It->ProjectileMovementComponent;
				// The speed check also guards the division below against zero.
				if (!It->IsHidden() && Movement && Movement->MaxSpeed > 0.f)
				{
					// With a MaxSpeed of 1000, a velocity of (600, 800, 0) reads as (0.6, 0.8, 0).
					// Leaving out a second normalisation keeps jitter visible that makes the
					// direction longer than 1.
					return Movement->Velocity / Movement->MaxSpeed;
				}
			}
			return FVector::ZeroVector;
		}

		/** Sends every bullet in flight back to its pool. */
		void ReturnBullets() const
		{
			for (TActorIterator<AWeaponTestBullet> It(World); It; ++It)
			{
				if (!It->IsHidden())
				{
					APoolManager::ReturnToPool(*It);
				}
			}
		}

		TArray<ABandit*> Bandits;
	};
}

TEST_F(EnemyKindsTest, EachKindSetsItsFistsAndItsDeath)
{
	// Reads the class default objects, so these are the values that a new enemy of the kind starts
	// from, with no spawning or content involved.
	const AMexican* Mexican = GetDefault<AMexican>();
	const AMariachi* Mariachi = GetDefault<AMariachi>();
	EXPECT_FLOAT_EQ(Mexican->RPunch->GetUnscaledSphereRadius(), 35.f);
	EXPECT_FLOAT_EQ(Mexican->LPunch->GetUnscaledSphereRadius(), 35.f);
	EXPECT_TRUE(Mexican->bMakeRagdollWhenDying);
	ASSERT_NE(Mexican->ThrowingSpawnPoint, nullptr);
	EXPECT_EQ(Mexican->ThrowingSpawnPoint->GetFName(), FName(TEXT("Throwing Spawn Point")));
	EXPECT_EQ(Mexican->ThrowingSpawnPoint->GetAttachParent(), Mexican->GetCapsuleComponent());
	EXPECT_TRUE(Mexican->bIsDistance);
	EXPECT_FLOAT_EQ(Mexican->ThrowAngle, PI / 3.f);

	EXPECT_FLOAT_EQ(Mariachi->RPunch->GetUnscaledSphereRadius(), 15.f);
	EXPECT_FLOAT_EQ(Mariachi->LPunch->GetUnscaledSphereRadius(), 15.f);
	EXPECT_TRUE(Mariachi->bMakeRagdollWhenDying);
	EXPECT_FLOAT_EQ(Mariachi->DashRange, 250.f);
}

TEST_F(MexicanTest, ASkullIsThrownOnAnArcThatFallsShortOfTheTarget)
{
	const float Sin60 = FMath::Sin(PI / 3.f);
	const float Cos60 = FMath::Cos(PI / 3.f);
	const FVector Up60 = FVector(Cos60, 0.f, Sin60);
	const struct
	{
		const char* Name;
		FVector Offset; // target from the Mexican
		int32 Draw;
		// For the longest share, 9.5 x 9.8 / 0.433 x 4 is about 860, split into roughly 430
		// forward and 745 up. The shortest share uses 5 in place of 9.5 and gives about 453, or
		// 226 forward and 392 up.
		FVector Velocity;
	} Cases[] = {
		// x 10, h 0: s = x' 9.8 / (sin 60 cos 60), e 4, along 60 degrees up toward the target.
		{"1000 ahead, the longest share", FVector(1000.f, 0.f, 0.f), 0, Up60 * (9.5f * 9.8f / (Sin60 * Cos60) * 4.f)},
		{"1000 ahead, the shortest share", FVector(1000.f, 0.f, 0.f), CM_RAND_MAX, Up60 * (5.f * 9.8f / (Sin60 * Cos60) * 4.f)},
		{"straight below: dropped where it is", FVector(0.f, 0.f, -200.f), Draw(0.5f), FVector::ZeroVector},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Works relative to the thrower, so the offsets in the table are the distances that the
		// arc is computed from.
		Target->SetActorLocation(MexicanLocation + Case.Offset);
		FScriptedRandom Scripted;
		Scripted.Push(Case.Draw);
		// Installed for the throw alone and taken out right after it, because Scripted is a local
		// of this round and the world must not keep a pointer to it.
		World->SetRandomSource(&Scripted);
		Mexican->ThrowToPlayer();
		World->SetRandomSource(nullptr);
		EXPECT_EQ(Scripted.GetDrawCount(), 1);

		ARollingSkull* Skull = ThrownSkull();
		ASSERT_NE(Skull, nullptr);
		EXPECT_TRUE(Skull->GetActorLocation().Equals(Mexican->ThrowingSpawnPoint->GetComponentLocation(), 0.01f));
		const FVector Launched = Skull->GetCapsuleComponent()->GetPhysicsLinearVelocity();
		// The tolerance grows with the speed, about 0.087 at 860, and the constant part leaves
		// some room for the case whose expected velocity is zero.
		EXPECT_TRUE(Launched.Equals(Case.Velocity, Case.Velocity.Size() * 1e-4f + 1e-3f)) << *Launched.ToString();
		// Three throws share a pool of two, so each skull goes back before the next round, which
		// also leaves ThrownSkull a single candidate.
		APoolManager::ReturnToPool(Skull);
	}
	EXPECT_EQ(Plays(Mexican->SoundAttackEffect), 3);
}

TEST_F(MexicanTest, AThrowWithoutAUsableSpeedPutsTheSkullBack)
{
	const struct
	{
		const char* Name;
		FVector Offset;
	} Cases[] = {
		{"a target steeply above: a negative speed", FVector(100.f, 0.f, 1000.f)},
		{"a target at the thrower: no speed at all", FVector::ZeroVector},
	};
	int32 Sounds = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// At 60 degrees a straight line climbs only about 173 units over 100 ahead, so a target
		// 1000 above is out of reach for any speed. The zero offset has no horizontal distance to
		// work with.
		Target->SetActorLocation(MexicanLocation + Case.Offset);
		FScriptedRandom Scripted;
		World->SetRandomSource(&Scripted);
		Mexican->ThrowToPlayer();
		World->SetRandomSource(nullptr);
		EXPECT_EQ(Scripted.GetDrawCount(), 1) << "the draw is made as for any throw";
		EXPECT_EQ(ThrownSkull(), nullptr) << "back in its pool at once";
		EXPECT_EQ(Plays(Mexican->SoundAttackEffect), ++Sounds) << "the throw was heard";
	}
	// Taking two in a row proves that the rejected skulls really went back to the pool and were
	// not merely hidden.
	ASSERT_NE(Take<ARollingSkull>(), nullptr);
	ASSERT_NE(Take<ARollingSkull>(), nullptr) << "both skulls are still in the pool";
}

TEST_F(MexicanTest, NoThrowWithoutATargetASkullClassOrASkull)
{
	Target->SetActorLocation(MexicanLocation + FVector(1000.f, 0.f, 0.f));
	// The two early exits are tried one at a time: first no target with a valid class, then a
	// target with no class.
	Mexican->SetTargetReference(nullptr);
	Mexican->ThrowToPlayer();
	Mexican->SetTargetReference(Target);
	Mexican->Throwable = nullptr;
	Mexican->ThrowToPlayer();
	EXPECT_EQ(ThrownSkull(), nullptr);

	Mexican->Throwable = ARollingSkull::StaticClass();
	// Both skulls are taken out so that the next throw finds its pool empty although target and
	// class are valid.
	ASSERT_NE(Take<ARollingSkull>(), nullptr);
	ASSERT_NE(Take<ARollingSkull>(), nullptr);
	Mexican->ThrowToPlayer();
	// The sound count covers the whole test, so zero shows that the two earlier attempts were
	// silent as well.
	EXPECT_EQ(Plays(Mexican->SoundAttackEffect), 0) << "an empty pool throws nothing, silently";
}

TEST_F(BanditTest, ABanditHasAMuzzleAndNoFists)
{
	const ABandit* Defaults = GetDefault<ABandit>();
	ASSERT_NE(Defaults->ShootingComponent, nullptr);
	EXPECT_EQ(Defaults->ShootingComponent->GetFName(), FName(TEXT("Bullet Spawn Point")));
	EXPECT_EQ(Defaults->ShootingComponent->GetAttachParent(), Defaults->GetCapsuleComponent());
	EXPECT_EQ(Defaults->RPunch, nullptr);
	EXPECT_EQ(Defaults->LPunch, nullptr);
	EXPECT_TRUE(Defaults->bReplaceFaceOrnamentMaterial);
	EXPECT_TRUE(Defaults->bMakeRagdollWhenDying);
	// Null pointers alone would not prove that the fists are gone, so the components of a spawned
	// bandit are searched by name too.
	for (const UActorComponent* Component : Bandits[0]->GetOwnedComponents())
	{
		EXPECT_NE(Component->GetFName(), FName(TEXT("RPunch")));
		EXPECT_NE(Component->GetFName(), FName(TEXT("LPunch")));
	}

	// Without fists a punch reaches nothing, and the body still dies and comes back whole.
	ABandit* Bandit = Take<ABandit>();
	ASSERT_NE(Bandit, nullptr);
	// With both fist pointers null, this call has to return without touching them.
	Bandit->AttackPlayer();
	// One point of health and one point of damage make the hit deadly, and with no delay after
	// death two ticks are enough for the body to go back to its pool.
	Bandit->HealthComponent->Health = 1.f;
	Bandit->TimeAfterBeingDestroyed = 0.f;
	UGameplayStatics::ApplyDamage(Bandit, 1.f, nullptr, nullptr, UBulletDamageType::StaticClass());
	Tick(2);
	EXPECT_TRUE(Bandit->IsHidden());
}

TEST_F(BanditTest, EachLifeStartsWithAFullReadyMagazine)
{
	ABandit* Bandit = Take<ABandit>();
	UShootingComponent* Muzzle = Bandit->ShootingComponent;
	// Leaves the muzzle in the state of a bandit that died in mid-burst: one shot left of 6, not
	// ready, trigger held. Each of these must be undone when it is next taken.
	Muzzle->NumberOfShots = 6;
	Muzzle->ShotsLeft = 1;
	Muzzle->bCanShoot = false;
	Muzzle->bTriggerHeld = true;
	APoolManager::ReturnToPool(Bandit);
	// The pool hands out its idle bandits in turn, so the other one has to leave first before the
	// returned bandit comes round again.
	Take<ABandit>();
	ASSERT_EQ(Take<ABandit>(), Bandit);
	EXPECT_EQ(Muzzle->ShotsLeft, 6);
	EXPECT_TRUE(Muzzle->bCanShoot);
	EXPECT_FALSE(Muzzle->bTriggerHeld);
}

TEST_F(BanditTest, TheWeaponCarriedIsDrawnWithTheOutfitAndIsTheOneDropped)
{
	UStaticMesh* RifleMesh = NewObject<UStaticMesh>(GetTransientPackage(), FName("RifleMesh"));
	UStaticMesh* ShotgunMesh = NewObject<UStaticMesh>(GetTransientPackage(), FName("ShotgunMesh"));
	const struct
	{
		const char* Name;
		int32 NumWeapons;
		int32 Pick;
		UStaticMesh* Mesh; // the weapon mesh shown afterwards
		UClass* Dropped;
	} Cases[] = {
		{"the first of two: a rifle", 2, 0, RifleMesh, ARifle::StaticClass()},
		{"the second of two: a shotgun", 2, 1, ShotgunMesh, AShotgun::StaticClass()},
		{"no weapons: no draw and nothing dropped", 0, INDEX_NONE, nullptr, nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ABandit* Bandit = Bandits[0];
		ASSERT_TRUE(Bandit->IsHidden()) << "dressed while idle";
		// An armed bandit starts with no mesh, so the mesh found later must come from the draw. An
		// unarmed one is given a mesh beforehand.
		Bandit->WeaponMesh->SetStaticMesh(Case.NumWeapons == 0 ? RifleMesh : nullptr);
		// Hidden first, so that the visibility check after RandomizeOutfit proves that the call
		// shows the weapon.
		Bandit->WeaponMesh->SetHiddenInGame(true);
		Bandit->Weapons.Reset();
		if (Case.NumWeapons > 0)
		{
			Bandit->Weapons.Add({RifleMesh, nullptr, ARifle::StaticClass()});
			Bandit->Weapons.Add({ShotgunMesh, nullptr, AShotgun::StaticClass()});
		}

		// The base outfit draws the ornament ("none"), then the weapon is drawn.
		FScriptedRandom Scripted;
		Scripted.Push(0);
		if (Case.NumWeapons > 0)
		{
			// For two weapons, index 0 needs draw 0 and index 1 needs (32767 + 1) / 2 = 16384, the
			// smallest draw that scales to 1 or more.
			Scripted.Push(IndexDraw(Case.Pick, Case.NumWeapons));
		}
		World->SetRandomSource(&Scripted);
		Bandit->RandomizeOutfit();
		World->SetRandomSource(nullptr);
		EXPECT_EQ(Scripted.GetDrawCount(), Case.NumWeapons > 0 ? 2 : 1);
		// SelectedWeaponIndex links the outfit to the drop below: it is chosen while the bandit is
		// idle and decides which pickup appears at death. With an empty list it is INDEX_NONE.
		EXPECT_EQ(Bandit->SelectedWeaponIndex, Case.Pick);
		EXPECT_FALSE(Bandit->WeaponMesh->bHiddenInGame) << "the weapon is shown";
		if (Case.Mesh)
		{
			EXPECT_EQ(Bandit->WeaponMesh->GetStaticMesh(), Case.Mesh);
		}

		// Killed with a sure drop: the chosen weapon's pickup takes the weapon's place.
		ASSERT_EQ(Take<ABandit>(), Bandit);
		// With a chance of 0, the mid-range draw pushed below leads to a drop in both armed cases.
		Bandit->DropWeaponChance = 0.f;
		Bandit->TimeAfterBeingDestroyed = 0.f;
		Bandit->HealthComponent->Health = 1.f;
		UGameplayStatics::ApplyDamage(Bandit, 1.f, nullptr, nullptr, UBulletDamageType::StaticClass());
		FScriptedRandom Drop;
		Drop.Push(CM_RAND_MAX / 2);
		// Installed after the deadly damage and just before the tick, so that the draw made during
		// that tick is the scripted one.
		World->SetRandomSource(&Drop);
		Tick();
		World->SetRandomSource(nullptr);
		UClass* Dropped = nullptr;
		for (TActorIterator<APickupableObject> It(World); It; ++It)
		{
			if (!It->IsHidden())
			{
				Dropped = It->GetClass();
				// The pickup goes straight back, so that the next case cannot mistake it for its
				// own drop.
				APoolManager::ReturnToPool(*It);
			}
		}
		EXPECT_EQ(Dropped, Case.Dropped);
		Tick();
		ASSERT_TRUE(Bandit->IsHidden());
		Take<ABandit>(); // the other bandit goes out, so that this one is next again
		// The pool now holds Bandits[0] ahead of Bandits[1], which the take in the next round
		// relies on.
		APoolManager::ReturnToPool(Bandits[1]);
		Tick();
	}
}

TEST_F(BanditTest, AShotIsExactOrJitteredByTheAccuracyRoll)
{
	ABandit* Bandit = Take<ABandit>();
	Bandit->SetActorLocation(FVector(0.f, 0.f, 100.f));
	// The offset from the bandit is (300, 400, 0) with length 500, which gives the unit aim (0.6,
	// 0.8, 0) used below.
	ATargetPoint* Target = Spawn<ATargetPoint>(FVector(300.f, 400.f, 100.f));
	Bandit->SetTargetReference(Target);
	Bandit->SoundAttackEffect = NewObject<USoundBase>(GetTransientPackage(), FName("Shot"));
	const FVector Aim(0.6f, 0.8f, 0.f);
	// Jitter draws in the order z, y, x: 0.25 gives -0.05, 0.75 gives 0.05, 1 gives 0.1.
	const FVector Jittered = Aim + FVector(0.1f, 0.05f, -0.05f);
	const struct
	{
		const char* Name;
		float Accuracy;
		float Roll; // FRand of the roll; the integer roll is truncate(Roll x 101)
		bool bExact;
	} Cases[] = {
		{"accuracy 0: always exact", 0.f, 0.f, true},
		{"a roll at the accuracy is exact", 50.f, 50.5f / 101.f, true},
		{"a roll below it is jittered", 50.f, 49.5f / 101.f, false},
		{"accuracy 101: never exact", 101.f, 1.f, false},
	};
	int32 Shots = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Bandit->ShootingAccuracyPercentage = Case.Accuracy;
		FScriptedRandom Scripted;
		for (const float Value : { Case.Roll, 0.25f, 0.75f, 1.f })
		{
			// Rounding up keeps a later truncation from falling one step short. A roll of 50.5 /
			// 101 becomes draw 16384, which scales back to just over 50.5 and truncates to 50;
			// that is not below the accuracy of 50, so the shot is exact, while 49 is jittered.
			Scripted.Push(Value >= 1.f ? CM_RAND_MAX : static_cast<int32>(std::ceil(Value * CM_RAND_MAX)));
		}
		World->SetRandomSource(&Scripted);
		Bandit->ShootPlayer();
		World->SetRandomSource(nullptr);
		// An exact shot uses up the roll alone, and a jittered one adds three draws for its axes;
		// the values left over in the script do no harm.
		EXPECT_EQ(Scripted.GetDrawCount(), Case.bExact ? 1 : 4);
		// AimDirection stays the pure aim even for a jittered shot, and the last part of this test
		// depends on that.
		EXPECT_TRUE(Bandit->AimDirection.Equals(Aim, 1e-5f));
		EXPECT_TRUE(FiredDirection().Equals(Case.bExact ? Aim : Jittered, 1e-3f)) << *FiredDirection().ToString();
		EXPECT_EQ(Plays(Bandit->SoundAttackEffect), ++Shots);
		// FiredDirection reports the first bullet it finds in flight, so an earlier one must not
		// be left in the air.
		ReturnBullets();
	}

	// Without a target the shot goes silently along the last aim.
	Bandit->SetTargetReference(nullptr);
	// Accuracy 0 makes the shot exact whatever is rolled, so no scripted draws are needed here.
	Bandit->ShootingAccuracyPercentage = 0.f;
	Bandit->ShootPlayer();
	// The last shot in the table was jittered, yet this one follows the clean aim, so the jitter
	// did not carry over.
	EXPECT_TRUE(FiredDirection().Equals(Aim, 1e-3f));
	EXPECT_EQ(Plays(Bandit->SoundAttackEffect), Shots);
}
