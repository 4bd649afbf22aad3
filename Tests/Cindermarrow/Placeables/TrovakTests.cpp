// The breakable drop target: what it is made of, the damage of collisions, bullets that cut the rope and push the
// body, the break by any damage (once, even between two exploding targets), the burst's ring of fixed and rolled
// items, its explosion, and the counting of its items after it is gone.

#include "Core/Placeables/Trovak.h"

#include "CableComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Core/Pool/PoolManager.h"
#include "DamageTestTypes.h"
#include "Engine/HitResult.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"
#include "Sound/SoundWave.h"
#include "Support/PlayingSounds.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/HandTest.h"
#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"
#include "PlaceablesTestTypes.h"
#include "PoolTestTypes.h"
#include "WeaponTestTypes.h"

namespace
{
	/** A roll chance that every draw passes (draws reach 1), or none does. */
	FDropChance Always()
	{
		FDropChance Chance;
		Chance.AccumSpawnChance = 2.f;
		return Chance;
	}
	// This relies on the default chance being one that no draw passes.
	FDropChance Never() { return FDropChance(); }

	// Targets are configured before they begin play and then damaged or burst by direct calls. The
	// inherited Listener hears the spawned items and the done and all-destroyed events, while the
	// world's recorders show effects and sounds. Much of this happens inside the damaging call, so
	// most tests check the result without ticking.
	class TrovakTest : public FSpawningTest
	{
	protected:
		/** A shown target at the location whose body is a floating ball of radius 20, set up by Configure. */
		template <typename FConfigure>
		ATrovak* SpawnTarget(const FVector& Location, FConfigure&& Configure) const
		{
			return SpawnSpawner<ATrovak>(Location, [&](ATrovak& Target)
			{
				// By default a target starts hidden for level scripts to show, without collision,
				// so the tests switch that off.
				Target.ScriptingActorEnabler->bDisabledByDefault = false;
				Target.Body->SetStaticMesh(HandTestBallMesh(20.f));
				// Without gravity the body stays where it was spawned, and a velocity measured on
				// it comes from the push alone.
				Target.Body->SetEnableGravity(false);
				// Every target gets its own effect objects, so Effects can tell the bursts of two
				// targets in one world apart.
				Target.AirExplosion = NewObject<UParticleSystem>(GetTransientPackage());
				Target.GroundExplosion = NewObject<UParticleSystem>(GetTransientPackage());
				// Configure runs last, so a test can override what is set above.
				Configure(Target);
			});
		}
		ATrovak* SpawnTarget(const FVector& Location = FVector::ZeroVector) const
		{
			return SpawnTarget(Location, [](ATrovak&) {});
		}

		/** A bullet standing at the location, flying with the velocity, of that top speed. */
		AWeaponTestBullet* SpawnBullet(const FVector& Location, const FVector& Velocity, float MaxSpeed = 1000.f, const FRotator& Rotation = FRotator::ZeroRotator) const
		{
			AWeaponTestBullet* Bullet = Spawn<AWeaponTestBullet>(Location, Rotation);
			Bullet->ProjectileMovementComponent->Velocity = Velocity;
			Bullet->ProjectileMovementComponent->MaxSpeed = MaxSpeed;
			return Bullet;
		}

		/** The bullet's point damage on the component at the location. */
		static void Shoot(ATrovak* Target, AActor* Bullet, UPrimitiveComponent* Component, const FVector& At, float Damage = 10.f)
		{
			FHitResult Hit;
			Hit.bBlockingHit = true;
			Hit.Actor = Target;
			Hit.Component = Component;
			Hit.Location = At;
			Hit.ImpactPoint = At;
			// The shot direction is always +X and no damage type is given. What the target does
			// with a bullet therefore has to follow from the damage causer and the hit, not from
			// these arguments.
			UGameplayStatics::ApplyPointDamage(Target, Damage, FVector(1.f, 0.f, 0.f), Hit, nullptr, Bullet, nullptr);
		}

		/** Activations of the effect so far, and where the last one was. */
		int32 Effects(const UParticleSystem* Effect, FVector* OutLocation = nullptr) const
		{
			int32 Count = 0;
			for (const FParticleRecord& Record : World->GetParticleRecorder()->GetRecords())
			{
				if (Record.Kind == EParticleRecordKind::Activated && Record.Template.Get() == Effect)
				{
					// The location is overwritten at each match, so the last activation wins. With
					// no match the caller's vector is left untouched.
					++Count;
					if (OutLocation)
					{
						*OutLocation = Record.Transform.GetLocation();
					}
				}
			}
			return Count;
		}

		// Destroying an actor only marks it at first, so the tests can still read a broken
		// target's components and effects after this returns true.
		static bool IsBroken(const ATrovak* Target) { return Target->IsPendingKillPending(); }
	};
}

TEST_F(TrovakTest, ItHangsOnAnInvisibleAnchorByARopeAndCountsItsItemsOnTheBody)
{
	const ATrovak* Target = GetDefault<ATrovak>();
	EXPECT_FALSE(Target->PrimaryActorTick.bCanEverTick);
	EXPECT_TRUE(Target->Holder->BodyInstance.bSimulatePhysics);
	EXPECT_FALSE(Target->Holder->IsGravityEnabled());
	EXPECT_TRUE(Target->Body->BodyInstance.bSimulatePhysics);
	EXPECT_TRUE(Target->Body->IsGravityEnabled());
	EXPECT_EQ(Target->SpawnerComponent->GetFName(), FName("SpawnerComponent"));
	EXPECT_EQ(Target->SpawnerComponent->GetAttachParent(), Target->Body);
	EXPECT_EQ(Target->Cable->GetAttachParent(), Target->Body);
	EXPECT_TRUE(Target->ScriptingActorEnabler->bDisabledByDefault);
	EXPECT_FLOAT_EQ(Target->ExplosionRadius, 500.f);
	EXPECT_FLOAT_EQ(Target->HitDamageMultiplier, 0.01f);

	const ATrovak* Placed = SpawnTarget();
	// The rope's end has to be resolved for each instance. A reference still pointing at the
	// default object's anchor would fail here.
	EXPECT_EQ(Placed->Cable->GetAttachedComponent(), Placed->Holder) << "each target's rope ends at its own anchor";
}

TEST_F(TrovakTest, CollisionsDamageByTheirImpulseExceptAnEnemysBody)
{
	ATrovak* Target = SpawnTarget();
	// The rock and the enemy are spawned 500 units away, so no real contact adds to the hits
	// broadcast below.
	ADamageTestActor* Rock = Spawn<ADamageTestActor>(FVector(0.f, 0.f, -500.f));
	APlaceablesTestEnemy* Enemy = Spawn<APlaceablesTestEnemy>(FVector(0.f, 500.f, 0.f));
	const FHitResult Hit;

	// The length of (600, 800, 0) is 1000, and the multiplier of 0.01 turns it into 10 damage,
	// leaving 90 of 100.
	Target->OnActorHit.Broadcast(Target, Rock, FVector(600.f, 800.f, 0.f), Hit);
	EXPECT_FLOAT_EQ(Target->HealthComponent->Health, 90.f) << "an impulse of 1000 deals 10";
	// This impulse would deal 1000 damage and break the target if enemies were not excepted.
	Target->OnActorHit.Broadcast(Target, Enemy, FVector(0.f, 0.f, 100000.f), Hit);
	EXPECT_FLOAT_EQ(Target->HealthComponent->Health, 90.f) << "enemies do not hurt it";
	Target->OnActorHit.Broadcast(Target, nullptr, FVector(0.f, 0.f, 500.f), Hit);
	EXPECT_FLOAT_EQ(Target->HealthComponent->Health, 85.f) << "nor does a hit need another actor";
}

TEST_F(TrovakTest, ABulletOnTheBodyPushesAndHurtsItOneOnTheAnchorCutsTheRope)
{
	ATrovak* Target = SpawnTarget();
	AWeaponTestBullet* Bullet = SpawnBullet(FVector(-300.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f));

	Shoot(Target, Bullet, Target->Body, FVector(-20.f, 0.f, 0.f));
	EXPECT_FLOAT_EQ(Target->HealthComponent->Health, 90.f);
	EXPECT_GT(Target->Body->GetPhysicsLinearVelocity().X, 0.f) << "pushed away from the bullet";
	EXPECT_FALSE(Target->Holder->bHiddenInGame) << "the rope holds";
	EXPECT_FALSE(Target->Cable->bHiddenInGame);

	Shoot(Target, Bullet, Target->Holder, Target->Holder->GetComponentLocation());
	// A hit on the anchor cuts the rope and also costs the usual 10 health, so the target goes
	// from 90 to 80.
	EXPECT_FLOAT_EQ(Target->HealthComponent->Health, 80.f);
	EXPECT_TRUE(Target->Holder->bHiddenInGame) << "the rope is cut";
	EXPECT_TRUE(Target->Cable->bHiddenInGame);
	EXPECT_FALSE(Target->Body->bHiddenInGame);

	// A fallen target bursts with the ground effect.
	UGameplayStatics::ApplyDamage(Target, 100.f, nullptr, nullptr, UPunchDamageType::StaticClass());
	EXPECT_TRUE(IsBroken(Target));
	// The cut rope is what selects the ground effect. The target has not moved to any ground in
	// this test.
	EXPECT_EQ(Effects(Target->GroundExplosion), 1);
	EXPECT_EQ(Effects(Target->AirExplosion), 0);
}

TEST_F(TrovakTest, CuttingTheRopeEarnsTheFiringRevolverItsBonusOnce)
{
	ATrovak* Target = SpawnTarget();
	ARevolver* Revolver = Spawn<ARevolver>(FVector(0.f, 500.f, 100.f));
	UShootingComponent* Muzzle = Revolver->ShootingComponent;
	ASSERT_NE(Muzzle, nullptr);
	// Automatic fire is switched off first, so that its coming on can only be the bonus.
	Muzzle->bIsAutomatic = false;
	AWeaponTestBullet* Stray = SpawnBullet(FVector(-300.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f));
	AWeaponTestBullet* Owned = SpawnBullet(FVector(-300.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f));
	Owned->OwnerRevolver = Revolver;

	Shoot(Target, Owned, Target->Body, FVector(-20.f, 0.f, 0.f));
	EXPECT_FALSE(Muzzle->bIsAutomatic) << "a hit on the body cuts nothing";

	Shoot(Target, Owned, Target->Holder, Target->Holder->GetComponentLocation());
	EXPECT_TRUE(Muzzle->bIsAutomatic);
	EXPECT_EQ(Muzzle->ShotsLeft, Revolver->BonusNumberOfShots);

	// The hidden anchor still takes bullets, but the rope is already cut.
	Muzzle->bIsAutomatic = false;
	// This is the third hit of 10, which leaves the target at 70 health, so it is still whole and
	// the missing bonus is not due to its being broken.
	Shoot(Target, Owned, Target->Holder, Target->Holder->GetComponentLocation());
	EXPECT_FALSE(Muzzle->bIsAutomatic) << "the bonus starts once";

	// A bullet no revolver fired cuts the rope of another target without a bonus.
	ATrovak* Other = SpawnTarget(FVector(0.f, -500.f, 0.f));
	Shoot(Other, Stray, Other->Holder, Other->Holder->GetComponentLocation());
	EXPECT_TRUE(Other->Holder->bHiddenInGame);
	EXPECT_FALSE(Muzzle->bIsAutomatic);
}

TEST_F(TrovakTest, ABulletStandingAtItsHitPushesAlongItsFlightOrElseItsFacingByItsTopSpeed)
{
	struct FCase
	{
		const char* Name;
		FVector BulletAt;
		FVector Velocity;
		FRotator Facing;
		FVector Expected;
	};
	// The hit lies 500 units above the body, level with the first case's bullet. The push is
	// expected to be purely sideways, so its direction must be taken from the hit location.
	// Measured towards the body it would tilt downwards.
	const FVector HitAt(0.f, 0.f, 500.f);
	const FCase Cases[] = {
		{ "from afar: away from the bullet", FVector(0.f, -300.f, 500.f), FVector(1000.f, 0.f, 0.f), FRotator::ZeroRotator, FVector(0.f, 1.f, 0.f) },
		{ "at the hit: along its velocity", HitAt + FVector(0.f, 0.f, 0.5f), FVector(0.f, 0.f, -800.f), FRotator::ZeroRotator, FVector(0.f, 0.f, -1.f) },
		{ "at rest at the hit: along its facing", HitAt, FVector::ZeroVector, FRotator(0.f, 90.f, 0.f), FVector(0.f, 1.f, 0.f) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATrovak* Target = SpawnTarget();
		// The top speed of 600 differs from the speeds of 1000, 800 and 0 in the cases, so a push
		// of the right strength can only come from MaxSpeed.
		AWeaponTestBullet* Bullet = SpawnBullet(Case.BulletAt, Case.Velocity, 600.f, Case.Facing);
		const float Mass = Target->Body->GetMass();
		ASSERT_GT(Mass, 0.f);
		Shoot(Target, Bullet, Target->Body, HitAt);
		// The push is an impulse of 600 along the expected direction, so the velocity is that
		// impulse divided by the body's mass.
		EXPECT_TRUE(Target->Body->GetPhysicsLinearVelocity().Equals(Case.Expected * 600.f / Mass, 1.e-2f)) << *Target->Body->GetPhysicsLinearVelocity().ToString();
		// The next case spawns its target at the same place, so this one has to go first.
		Target->Destroy();
	}
}

TEST_F(TrovakTest, AnyDamageThatEmptiesItsHealthBreaksIt)
{
	struct FCase
	{
		const char* Name;
		TFunction<void(ATrovak*)> Hurt;
	};
	// Each case deals at least the full health of 100. The collision's impulse of 10000 times 0.01
	// is exactly 100, and the two bullets deal 60 each, so the first leaves 40 and the second
	// breaks the target.
	const FCase Cases[] = {
		{ "a collision", [](ATrovak* T) { T->OnActorHit.Broadcast(T, nullptr, FVector(0.f, 0.f, 10000.f), FHitResult()); } },
		{ "a punch", [](ATrovak* T) { UGameplayStatics::ApplyPointDamage(T, 100.f, FVector(1.f, 0.f, 0.f), FHitResult(), nullptr, nullptr, UPunchDamageType::StaticClass()); } },
		{ "an explosion", [](ATrovak* T) { UGameplayStatics::ApplyRadialDamage(T, 100.f, T->Body->GetComponentLocation(), 300.f, UExplosionDamageType::StaticClass(), TArray<AActor*>(), nullptr, nullptr, true); } },
		{ "bullets on the body", [this](ATrovak* T)
			{
				AActor* Bullet = SpawnBullet(FVector(-300.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f));
				Shoot(T, Bullet, T->Body, FVector(-20.f, 0.f, 0.f), 60.f);
				Shoot(T, Bullet, T->Body, FVector(-20.f, 0.f, 0.f), 60.f);
			} },
	};
	// The world is kept for all the cases, and each burst takes one item, so a pool of 8 is enough
	// for the four of them.
	SpawnPools({ { APoolTestActor::StaticClass(), 8 } });
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The listener's count carries over from case to case, so each one compares with the
		// number before it. The effect counts below need no such base, because each target has its
		// own templates.
		const int32 Heard = Listener->DoneHeard;
		ATrovak* Target = SpawnTarget(FVector(0.f, 0.f, 200.f), [](ATrovak& T) { T.FixedDrop.Add(APoolTestActor::StaticClass()); });
		Case.Hurt(Target);
		EXPECT_TRUE(IsBroken(Target));
		EXPECT_EQ(Listener->DoneHeard, Heard + 1) << "it burst";
		FVector EffectAt;
		EXPECT_EQ(Effects(Target->AirExplosion, &EffectAt), 1) << "still hanging";
		// The effect belongs at the body, which is the part that can swing or be pushed away from
		// where the target was placed.
		EXPECT_TRUE(EffectAt.Equals(Target->Body->GetComponentLocation(), 0.01f));
		EXPECT_EQ(Effects(Target->GroundExplosion), 0);
	}
}

TEST_F(TrovakTest, TheBurstLaysTheFixedThenTheRolledItemsOnARingOfWholeDegreeSteps)
{
	UClass* Fixed = APoolTestActor::StaticClass();
	UClass* Rolled = APoolTestPlainRootActor::StaticClass();
	// This class is given no pool below, so the burst cannot obtain an item of it.
	UClass* Unpooled = APoolTestChildActor::StaticClass();
	struct FCase
	{
		const char* Name;
		TArray<UClass*> FixedDrop;
		int32 Rolls;
		bool bRollsPick;
		TArray<float> Angles;
		TArray<UClass*> Classes;
	};
	// The step is 360 divided by the number of fixed items plus rolls, in whole degrees, and the
	// first item lies one step round. Four places give 90 and three give 120. Seven give 51, so
	// the last item is at 357. A place whose item cannot be had, or whose roll picks nothing,
	// stays empty: the second case has items at 120 and 360 but none at 240.
	const FCase Cases[] = {
		{ "two fixed, two rolled", { Fixed, Fixed }, 2, true, { 90.f, 180.f, 270.f, 360.f }, { Fixed, Fixed, Rolled, Rolled } },
		{ "an item without a pool uses up its place", { Fixed, Unpooled, Fixed }, 0, true, { 120.f, 360.f }, { Fixed, Fixed } },
		{ "seven step by 51 degrees", { Fixed, Fixed, Fixed, Fixed, Fixed, Fixed, Fixed }, 0, true, { 51.f, 102.f, 153.f, 204.f, 255.f, 306.f, 357.f }, { Fixed, Fixed, Fixed, Fixed, Fixed, Fixed, Fixed } },
		{ "a roll of nothing keeps the ring", { Fixed }, 2, false, { 120.f }, { Fixed } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// The pools live in the world, so they have to be made again after each reset.
		SpawnPools({ { Fixed, 8 }, { Rolled, 8 } });
		USoundWave* DropSound = NewObject<USoundWave>(GetTransientPackage());
		DropSound->Duration = 1.f;
		ATrovak* Target = SpawnTarget(FVector(0.f, 0.f, 300.f), [&](ATrovak& T)
		{
			for (UClass* Class : Case.FixedDrop)
			{
				T.FixedDrop.Add(Class);
			}
			T.RandomDrop.NumberItemsDrop = Case.Rolls;
			T.RandomDrop.PosibleItems.Add(Rolled, Case.bRollsPick ? Always() : Never());
			T.DropSound = DropSound;
		});
		const FVector Centre = Target->SpawnerComponent->GetComponentLocation();

		// The burst is started directly, without breaking the target, so only the laying of the
		// items is tested.
		Target->StartSpawning();
		// This has to stop the test on a mismatch, because the loop indexes the listener's items
		// by the expected count.
		ASSERT_EQ(Listener->Spawned.Num(), Case.Classes.Num());
		for (int32 Index = 0; Index < Case.Classes.Num(); ++Index)
		{
			AActor* Item = Listener->Spawned[Index];
			EXPECT_EQ(Item->GetClass(), Case.Classes[Index]) << "item " << Index;
			const FVector Offset = Item->GetActorLocation() - Centre;
			EXPECT_NEAR(Offset.Z, 0.f, 0.01f);
			// Angles turn about the vertical axis starting from +X, so 90 degrees points along +Y.
			const FVector Expected = FVector(1.f, 0.f, 0.f).RotateAngleAxis(Case.Angles[Index], FVector(0.f, 0.f, 1.f));
			// Only the direction is compared, so the radius of the ring is left open.
			EXPECT_TRUE(Offset.GetSafeNormal().Equals(Expected, 1.e-3f)) << "item " << Index << " at " << *Offset.ToString();
		}
		// One sound is played for the whole burst, however many items it lays.
		EXPECT_EQ(AudioActorsPlaying(World, DropSound).Num(), 1);
		EXPECT_EQ(Listener->DoneHeard, 1);
		EXPECT_TRUE(Target->SpawnerComponent->bDoneSpawning);
	}
}

TEST_F(TrovakTest, WithNothingToDropTheBreakPlaysNoSoundAndIsAtOnceDoneAndAllDestroyed)
{
	SpawnPools({});
	USoundWave* DropSound = NewObject<USoundWave>(GetTransientPackage());
	DropSound->Duration = 1.f;
	// The sound is set on purpose, so the silence checked below comes from there being nothing to
	// drop.
	ATrovak* Target = SpawnTarget(FVector::ZeroVector, [&](ATrovak& T) { T.DropSound = DropSound; });
	UGameplayStatics::ApplyDamage(Target, 100.f, nullptr, nullptr, nullptr);
	EXPECT_TRUE(IsBroken(Target));
	EXPECT_TRUE(Listener->Spawned.IsEmpty());
	EXPECT_TRUE(AudioActorsPlaying(World, DropSound).IsEmpty());
	EXPECT_EQ(Listener->DoneHeard, 1);
	// With no items to wait for, both events are heard within the damaging call, before any tick.
	EXPECT_EQ(Listener->AllDestroyedHeard, 1);
}

TEST_F(TrovakTest, ABrokenTargetKeepsCountingItsItemsUntilTheyAreBackInTheirPools)
{
	SpawnPools({ { APoolTestActor::StaticClass(), 2 } });
	ATrovak* Target = SpawnTarget(FVector::ZeroVector, [](ATrovak& T) { T.FixedDrop = { APoolTestActor::StaticClass(), APoolTestActor::StaticClass() }; });
	UGameplayStatics::ApplyDamage(Target, 100.f, nullptr, nullptr, nullptr);
	ASSERT_TRUE(IsBroken(Target));
	ASSERT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_EQ(Listener->AllDestroyedHeard, 0);
	// A tick passes with the target already destroyed, so the returns below are counted after it
	// has left play.
	Tick();
	APoolManager::ReturnToPool(Listener->Spawned[0]);
	// One of the two items is still out, so the event has to wait for the second return.
	EXPECT_EQ(Listener->AllDestroyedHeard, 0);
	APoolManager::ReturnToPool(Listener->Spawned[1]);
	EXPECT_EQ(Listener->AllDestroyedHeard, 1);
}

TEST_F(TrovakTest, AnExplodingTargetHurtsWhatIsInReachButNotItself)
{
	UDamageTestListener* Damage = NewObject<UDamageTestListener>(GetTransientPackage());
	// With the default radius of 500, the actor at 200 is within reach and the one at 700 is not.
	ADamageTestActor* Near = Spawn<ADamageTestActor>(FVector(200.f, 0.f, 0.f));
	ADamageTestActor* Far = Spawn<ADamageTestActor>(FVector(700.f, 0.f, 0.f));
	Damage->Watch(Near);
	Damage->Watch(Far);
	ATrovak* Target = SpawnTarget(FVector::ZeroVector, [](ATrovak& T) { T.bExplodeOnDestroy = true; });

	Target->Explode();
	const TArray<FDamageTestRecord> Blasts = Damage->OfKind(FName("Radial"));
	ASSERT_EQ(Blasts.Num(), 1) << "only the near one, once";
	EXPECT_EQ(Blasts[0].DamagedActor, Near);
	EXPECT_EQ(Blasts[0].DamageType, GetDefault<UExplosionDamageType>());
	EXPECT_GT(Blasts[0].Damage, 0.f);
	EXPECT_LT(Blasts[0].Damage, 30.f) << "falling off with distance";
	// The target stands at the centre of its own blast and would take the strongest damage if it
	// were not left out.
	EXPECT_FLOAT_EQ(Target->HealthComponent->Health, 100.f) << "not itself";
	EXPECT_FALSE(IsBroken(Target)) << "exploding alone does not break it";

	UGameplayStatics::ApplyDamage(Target, 100.f, nullptr, nullptr, nullptr);
	// One blast comes from the direct call and one from the break. The far actor is watched too
	// and still adds nothing.
	EXPECT_EQ(Damage->OfKind(FName("Radial")).Num(), 2) << "the break explodes";
}

TEST_F(TrovakTest, TwoExplodingTargetsInEachOthersReachBreakOnceEach)
{
	// The pool holds twice the items two single bursts need, so an extra burst would show in the
	// counts and not be hidden by an empty pool.
	SpawnPools({ { APoolTestActor::StaticClass(), 4 } });
	const auto Configure = [](ATrovak& T)
	{
		T.bExplodeOnDestroy = true;
		// The previous test puts the blast below 30 at a distance, too little for a target with
		// 100 health. A maximum of 1, set before play begins, lets the first blast break the
		// second target.
		T.HealthComponent->MaxHealth = 1.f;
		T.FixedDrop.Add(APoolTestActor::StaticClass());
	};
	ATrovak* First = SpawnTarget(FVector::ZeroVector, Configure);
	ATrovak* Second = SpawnTarget(FVector(150.f, 0.f, 0.f), Configure);

	// This one call sets off the whole chain: the first target breaks and explodes, and the blast
	// breaks the second 150 units away. The second explodes in turn with the first in reach, which
	// must not burst again.
	UGameplayStatics::ApplyDamage(First, 5.f, nullptr, nullptr, nullptr);
	EXPECT_TRUE(IsBroken(First));
	EXPECT_TRUE(IsBroken(Second)) << "the first's blast broke the second";
	EXPECT_EQ(Listener->DoneHeard, 2) << "one burst each";
	EXPECT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_EQ(Effects(First->AirExplosion), 1);
	EXPECT_EQ(Effects(Second->AirExplosion), 1);
}
