// Bullets in flight: a shot that hits scenery damages it, leaves a decal and goes back to its pool, and flies again
// when fired anew; what each kind of contact does; contacts reaching a bullet already back in its pool; the impact
// and flight sounds; the homing search; and the counter's wheels.

#include "Core/Placeables/Weapons/Bullets/Bullet.h"

#include "Components/StaticMeshComponent.h"
#include "CollisionTestTypes.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/GameFramework/ImpactEffect.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/SlowMotionActorEnabler.h"
#include "Core/Placeables/Weapons/Bullets/BulletCounter.h"
#include "DamageTestTypes.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"
#include "PoolTestTypes.h"

#include "Cindermarrow/Weapons/WeaponTest.h"

namespace
{
	// Builds the pools, effects and sounds that a bullet needs, and reads back what a flight
	// leaves behind: damage records, particle activations, playing sounds and the decal. Tests
	// call SpawnBulletPools first, then spawn a gun and fire through its muzzle. Some let the
	// world tick until the bullet strikes, others call OnHit themselves to choose the contact
	// exactly. Whether a bullet's flight is over is read from its being back in the pool.
	class BulletTest : public FWeaponTest
	{
	protected:
		/** Pools of bullets, decals and enemy-like targets; the bullets fly at 3000 cm/s with the fixture's sounds and
		 *  effects. */
		void SpawnBulletPools(int32 Bullets, int32 Decals = 0, int32 Targets = 0)
		{
			Spark = NewObject<UParticleSystem>(GetTransientPackage());
			Spark->Lifetime = 1.f;
			HitSound = NewSound();
			Whoosh = NewSound();
			// A looping sound has no end of its own, so its silence later shows that something
			// stopped it.
			Whoosh->bLooping = true;
			// One callback sets up the actors of the three pools; the casts pick out which
			// settings apply to the actor at hand.
			SpawnPools({{AWeaponTestBullet::StaticClass(), Bullets}, {AImpactEffect::StaticClass(), Decals}, {APoolTestActor::StaticClass(), Targets}}, [this](AActor& Actor)
			{
				if (APoolTestActor* Target = Cast<APoolTestActor>(&Actor))
				{
					Target->Sphere->SetCollisionProfileName(FName("Enemy"));
				}
				if (ABullet* Bullet = Cast<ABullet>(&Actor))
				{
					Bullet->ProjectileMovementComponent->MaxSpeed = 3000.f;
					Bullet->BulletDecal = AImpactEffect::StaticClass();
					Bullet->DecalDuration = 1.f;
					Bullet->SparkParticle = Spark;
					Bullet->HitSoundWave = HitSound;
					Bullet->WhooshAudioEffect = Whoosh;
				}
				if (AImpactEffect* Decal = Cast<AImpactEffect>(&Actor))
				{
					// This key has to match the entry added to the particle table below, through
					// which the decal's effect is found.
					Decal->ParticleKey = TEXT("Hole");
				}
			});
			AParticleManager* Particles = Spawn<AParticleManager>();
			Hole = NewObject<UParticleSystem>(GetTransientPackage());
			Hole->Lifetime = 1.f;
			Particles->ParticleTable.Add(TEXT("Hole"), Hole);
		}

		/** A static block of half size 50 centred at the location: scenery. */
		ACollisionBoxActor* SpawnWall(const FVector& Location) const
		{
			ACollisionBoxActor* Wall = Spawn<ACollisionBoxActor>(Location);
			// Mobility is what sets scenery apart from the movable targets in these tests.
			Wall->Box->SetMobility(EComponentMobility::Static);
			return Wall;
		}

		/** The activations of the template so far. */
		TArray<FParticleRecord> Activations(const UParticleSystem* Template) const
		{
			return World->GetParticleRecorder()->GetRecords().FilterByPredicate([Template](const FParticleRecord& Record)
			{
				return Record.Kind == EParticleRecordKind::Activated && Record.Template.Get() == Template;
			});
		}

		static AImpactEffect* FirstDecal(UWorld* InWorld)
		{
			// Takes the first decal in actor order, pooled or not, so it identifies the decal only
			// when the pool holds one. It returns null when the world has none.
			TActorIterator<AImpactEffect> It(InWorld);
			return It ? *It : nullptr;
		}

		FLogCapture Log;
		UParticleSystem* Spark = nullptr;
		UParticleSystem* Hole = nullptr;
		USoundWave* HitSound = nullptr;
		USoundWave* Whoosh = nullptr;
	};

	/** A hit on the other actor's root at the point, facing back along X. */
	FHitResult HitOn(AActor* Other, const FVector& Point)
	{
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.Actor = Other;
		// A null actor gives a null component too, which stands for a contact with nothing.
		Hit.Component = Other ? Cast<UPrimitiveComponent>(Other->GetRootComponent()) : nullptr;
		Hit.ImpactPoint = Point;
		Hit.ImpactNormal = FVector(-1.f, 0.f, 0.f);
		return Hit;
	}
}

TEST_F(BulletTest, AShotAtSceneryDamagesItLeavesADecalGoesBackToItsPoolAndFliesAgainWhenFiredAnew)
{
	// With a single bullet and a single decal in the pools, the second shot can only succeed if
	// both came back after the first.
	SpawnBulletPools(1, 1);
	AWeaponTestGun* Gun = SpawnGun();
	ACollisionBoxActor* Wall = SpawnWall(FVector(300.f, 0.f, 0.f));
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(World);
	Listener->Watch(Wall);

	for (int32 Shot = 1; Shot <= 2; ++Shot)
	{
		SCOPED_TRACE(Shot);
		ABullet* Bullet = Gun->Muzzle->FireBullet(FVector(1.f, 0.f, 0.f));
		ASSERT_NE(Bullet, nullptr);
		EXPECT_TRUE(Bullet->IsEnabled());
		EXPECT_EQ(Bullet->ProjectileMovementComponent->Velocity, FVector(3000.f, 0.f, 0.f));
		Tick(3);
		EXPECT_GT(Bullet->GetActorLocation().X, 50.f) << "the bullet flies";
		EXPECT_TRUE(Playing(Whoosh).Num() == 1) << "the flight sound plays while it flies";
		// At 3000 cm/s this is 600 units of flight, enough to pass the wall's near face at X =
		// 250, which is its centre at 300 less the half size of 50.
		TickFor(0.2);

		// The listener keeps its records over both shots, so the count expected equals the shot
		// number.
		ASSERT_EQ(Listener->OfKind(FName("Point")).Num(), Shot);
		const FDamageTestRecord Damage = Listener->OfKind(FName("Point")).Last();
		EXPECT_FLOAT_EQ(Damage.Damage, 100.f);
		EXPECT_EQ(Damage.DamageCauser, Bullet);
		EXPECT_EQ(Damage.DamageType->GetClass(), UBulletDamageType::StaticClass());
		EXPECT_TRUE(IsPooled(Bullet)) << "scenery ends the flight";
		EXPECT_TRUE(Playing(Whoosh).IsEmpty()) << "the flight sound stops with it";

		// The impact sound plays where the bullet struck, not where it is parked.
		const TArray<AAudioActor*> Impact = Playing(HitSound);
		ASSERT_EQ(Impact.Num(), 1);
		// The sound is looked for around the bullet's own position, a little short of the face at
		// 250, so 245 to 251 passes. The decal below is held to the face itself.
		EXPECT_NEAR(Impact[0]->GetActorLocation().X, 248.f, 3.f) << *Impact[0]->GetActorLocation().ToString();
		// A sound still attached to the bullet would be carried off when the bullet is parked.
		EXPECT_EQ(Impact[0]->GetAttachParentActor(), nullptr);

		AImpactEffect* Decal = FirstDecal(World);
		ASSERT_NE(Decal, nullptr);
		EXPECT_FALSE(Decal->IsHidden()) << "the decal shows at the impact";
		EXPECT_NEAR(Decal->GetActorLocation().X, 250.f, 0.5f);
		EXPECT_NEAR(Decal->GetActorRotation().Yaw, 180.f, 0.01f) << "the decal faces along the wall's normal";
		ASSERT_EQ(Activations(Hole).Num(), Shot) << "the decal plays its effect";
		EXPECT_NEAR(Activations(Hole).Last().Transform.GetLocation().X, 250.f, 0.5f);
		// Just longer than the decal's duration of 1 second, so the only decal is free again for
		// the next shot.
		TickFor(1.05);
		EXPECT_TRUE(IsPooled(Decal)) << "the decal goes back after its duration";
	}
}

TEST_F(BulletTest, EachKindOfContactDamagesMarksAndEndsTheFlightAsItShould)
{
	struct FCase
	{
		const char* What;
		/** "none", "slowmotion", "scenery" or "movable". */
		const char* Other;
		float HitPoints;
		bool bDamaged;
		bool bReturned;
		bool bDecal;
		bool bSpark;
	};
	// A decal and a spark never come together in these cases: scenery and empty contacts leave a
	// decal, a movable actor gives a spark. Scenery ends the flight even with 3 hit points,
	// whereas a movable actor ends it only when the last one is spent.
	const FCase Cases[] = {
		{"nothing", "none", 1.f, false, true, true, false},
		{"a slow-motion trigger", "slowmotion", 1.f, false, false, false, false},
		{"scenery", "scenery", 3.f, true, true, true, false},
		{"a movable actor, last hit point", "movable", 1.f, true, true, false, true},
		{"a movable actor, hit points left", "movable", 3.f, true, false, false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A new world for each case keeps activations, sounds and a decal left showing from
		// counting towards the next one.
		ResetWorld();
		SpawnBulletPools(1, 1);
		ABullet* Bullet = SpawnGun()->Muzzle->FireBullet(FVector(1.f, 0.f, 0.f));
		ASSERT_NE(Bullet, nullptr);
		Bullet->HitPoints = Case.HitPoints;
		// The bullet was already fired, so its life is started again after HitPoints is written;
		// the remaining points checked below are counted from the new value.
		Bullet->StartLifeTime();

		AActor* Other = nullptr;
		const FString Kind(Case.Other);
		if (Kind == TEXT("slowmotion"))
		{
			Other = Spawn<ASlowMotionActorEnabler>(FVector(100.f, 0.f, 0.f));
		}
		else if (Kind == TEXT("scenery"))
		{
			Other = SpawnWall(FVector(150.f, 0.f, 0.f));
		}
		else if (Kind == TEXT("movable"))
		{
			Other = Spawn<ADamageTestActor>(FVector(150.f, 0.f, 0.f));
		}
		UDamageTestListener* Listener = NewObject<UDamageTestListener>(World);
		if (Other)
		{
			Listener->Watch(Other);
		}
		const FVector Point(100.f, 0.f, 0.f);
		// The contact is delivered by hand without a tick, so the results below come from this one
		// call and not from a collision found by movement. The point at X = 100 lies on the near
		// face of the scenery block, 150 less 50.
		Bullet->OnHit(Bullet->MeshComponent, Other, Other ? Cast<UPrimitiveComponent>(Other->GetRootComponent()) : nullptr, FVector::ZeroVector, HitOn(Other, Point));

		EXPECT_EQ(Listener->OfKind(FName("Point")).Num(), Case.bDamaged ? 1 : 0);
		EXPECT_EQ(IsPooled(Bullet), Case.bReturned);
		// The pool's one decal is hidden while it waits there, so being visible means that this
		// contact placed it.
		EXPECT_EQ(!FirstDecal(World)->IsHidden(), Case.bDecal);
		EXPECT_EQ(Activations(Spark).Num(), Case.bSpark ? 1 : 0);
		if (Case.bSpark)
		{
			EXPECT_EQ(Activations(Spark)[0].Transform.GetLocation(), Point) << "the spark shows at the impact point";
		}
		EXPECT_EQ(Playing(HitSound).Num(), Case.bDecal ? 1 : 0) << "only scenery and nothing sound the impact";
		if (!Case.bReturned)
		{
			// Only a spark costs a hit point: the movable actor leaves 3 - 1 = 2, while the
			// slow-motion trigger leaves 1 - 0 = 1.
			EXPECT_FLOAT_EQ(Bullet->RemainingHitPoints, Case.HitPoints - (Case.bSpark ? 1.f : 0.f));
		}
	}
}

TEST_F(BulletTest, ABulletWithHitPointsFliesThroughMovableActorsUntilTheyAreSpent)
{
	SpawnBulletPools(1);
	ADamageTestActor* Targets[] = {
		Spawn<ADamageTestActor>(FVector(200.f, 0.f, 0.f)),
		Spawn<ADamageTestActor>(FVector(400.f, 0.f, 0.f)),
		Spawn<ADamageTestActor>(FVector(600.f, 0.f, 0.f)),
		Spawn<ADamageTestActor>(FVector(800.f, 0.f, 0.f)),
	};
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(World);
	for (ADamageTestActor* Target : Targets)
	{
		Listener->Watch(Target);
	}
	AWeaponTestGun* Gun = SpawnGun();
	ABullet* Bullet = Gun->Muzzle->FireBullet(FVector(1.f, 0.f, 0.f));
	ASSERT_NE(Bullet, nullptr);
	Bullet->HitPoints = 3.f;
	Bullet->StartLifeTime();
	// Half a second at 3000 cm/s would cover 1500 units, well past the fourth target at 800. That
	// one stays undamaged because the bullet is spent, not because time ran out.
	TickFor(0.5);

	TArray<AActor*> Damaged;
	for (const FDamageTestRecord& Record : Listener->OfKind(FName("Point")))
	{
		Damaged.Add(Record.DamagedActor);
	}
	// Comparing the arrays checks the order as well: the nearest target is damaged first, and none
	// of them twice.
	EXPECT_EQ(Damaged, (TArray<AActor*>{Targets[0], Targets[1], Targets[2]})) << "three hit points, three actors";
	EXPECT_TRUE(IsPooled(Bullet));
}

TEST_F(BulletTest, ContactsReachingABulletAlreadyBackInItsPoolDoNothing)
{
	// Two contacts of one step: the first spends the only hit point and returns the bullet.
	SpawnBulletPools(1, 1);
	// HitPoints keeps its default here, and the assertion after the first contact confirms that
	// one hit is enough to return the bullet.
	ABullet* Bullet = SpawnGun()->Muzzle->FireBullet(FVector(1.f, 0.f, 0.f));
	ASSERT_NE(Bullet, nullptr);
	ADamageTestActor* First = Spawn<ADamageTestActor>(FVector(100.f, 0.f, 0.f));
	ADamageTestActor* Second = Spawn<ADamageTestActor>(FVector(100.f, 0.f, 0.f));
	ACollisionBoxActor* Wall = SpawnWall(FVector(150.f, 0.f, 0.f));
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(World);
	Listener->Watch(First);
	Listener->Watch(Second);
	Listener->Watch(Wall);

	Bullet->OnHit(Bullet->MeshComponent, First, First->Sphere, FVector::ZeroVector, HitOn(First, FVector(50.f, 0.f, 0.f)));
	ASSERT_TRUE(IsPooled(Bullet));
	// These three calls go through each kind of contact that would otherwise have an effect: a
	// movable actor, scenery and nothing at all. The totals below must therefore still be those of
	// the first contact, one damage record and one spark.
	Bullet->OnHit(Bullet->MeshComponent, Second, Second->Sphere, FVector::ZeroVector, HitOn(Second, FVector(50.f, 0.f, 0.f)));
	Bullet->OnHit(Bullet->MeshComponent, Wall, Wall->Box, FVector::ZeroVector, HitOn(Wall, FVector(100.f, 0.f, 0.f)));
	Bullet->OnHit(Bullet->MeshComponent, nullptr, nullptr, FVector::ZeroVector, HitOn(nullptr, FVector(100.f, 0.f, 0.f)));

	ASSERT_EQ(Listener->OfKind(FName("Point")).Num(), 1);
	EXPECT_EQ(Listener->OfKind(FName("Point"))[0].DamagedActor, First);
	EXPECT_TRUE(FirstDecal(World)->IsHidden()) << "no decal from the returned bullet";
	EXPECT_TRUE(Playing(HitSound).IsEmpty());
	EXPECT_EQ(Activations(Spark).Num(), 1);
}

TEST_F(BulletTest, ABulletThatHitsNothingGoesBackAfterItsDurationAndReleasedBulletsStopTheirWhoosh)
{
	SpawnBulletPools(2);
	AWeaponTestGun* Gun = SpawnGun();
	// Fired straight up, where nothing stands in the way, so only the duration can end the flight.
	ABullet* Bullet = Gun->Muzzle->FireBullet(FVector(0.f, 0.f, 1.f));
	ASSERT_NE(Bullet, nullptr);
	const TArray<AAudioActor*> Flight = Playing(Whoosh);
	ASSERT_EQ(Flight.Num(), 1);
	EXPECT_EQ(Flight[0]->GetAttachParentActor(), Bullet) << "the whoosh hangs from the bullet";

	// The two waits bracket the limit: the bullet must still be out 0.1 seconds before its
	// duration ends and be back 0.05 seconds after it.
	TickFor(Bullet->BulletDuration - 0.1);
	EXPECT_FALSE(IsPooled(Bullet));
	TickFor(0.15);
	EXPECT_TRUE(IsPooled(Bullet));
	EXPECT_TRUE(Playing(Whoosh).IsEmpty()) << "a looping whoosh would otherwise play on for good";
}

TEST_F(BulletTest, TheHomingSearchTakesTheMostCentralMovableTargetAheadAndLooksAgainWhenItGoesBack)
{
	SpawnBulletPools(1, 0, 3);
	// Each at its own place: 27 degrees off from the first sweep, 8 degrees from the second, 56 degrees (ignored).
	APoolTestActor* Wide = Cast<APoolTestActor>(APoolManager::GetFromPool(APoolTestActor::StaticClass()));
	APoolTestActor* Central = Cast<APoolTestActor>(APoolManager::GetFromPool(APoolTestActor::StaticClass()));
	APoolTestActor* Outside = Cast<APoolTestActor>(APoolManager::GetFromPool(APoolTestActor::StaticClass()));
	ASSERT_TRUE(Wide && Central && Outside);
	Wide->SetActorLocation(FVector(400.f, 200.f, 0.f));
	Central->SetActorLocation(FVector(1200.f, 100.f, 0.f));
	Outside->SetActorLocation(FVector(100.f, 150.f, 0.f));
	// Static scenery nearer the axis is no target.
	SpawnWall(FVector(1300.f, -50.f, 0.f))->Box->SetCollisionProfileName(FName("Enemy"));

	ABullet* Bullet = SpawnGun()->Muzzle->FireBullet(FVector(1.f, 0.f, 0.f));
	ASSERT_NE(Bullet, nullptr);
	Bullet->bTracing = true;
	// Starting the life again runs the homing search, now that tracing is on and the targets are
	// in place.
	Bullet->StartLifeTime();
	UProjectileMovementComponent* Movement = Bullet->ProjectileMovementComponent;
	// Holding the bullet still keeps the angles to the targets the same through the ticks that
	// follow.
	Movement->Velocity = FVector::ZeroVector;
	EXPECT_TRUE(Movement->bIsHomingProjectile);
	EXPECT_EQ(Movement->HomingTargetComponent.Get(), Central->Sphere);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Log, FString::Printf(TEXT("Found Next Target: Sphere, Actor: %s"), *Central->GetName())));

	// The pool announces a return before it parks the target, so the search runs once it has gone.
	APoolManager::ReturnToPool(Central);
	Tick();
	EXPECT_EQ(Movement->HomingTargetComponent.Get(), Wide->Sphere) << "the target's return sends the bullet looking again";
	APoolManager::ReturnToPool(Wide);
	Tick();
	EXPECT_FALSE(Movement->bIsHomingProjectile) << "nothing within 45 degrees is left";
	EXPECT_EQ(Movement->HomingTargetComponent.Get(), nullptr);

	// A bullet that does not trace drops the homing of its previous flight.
	Movement->bIsHomingProjectile = true;
	// Homing state is planted by hand, with a target that is still out of its pool, so only
	// StartLifeTime can be what clears it.
	Movement->HomingTargetComponent = Outside->Sphere;
	Bullet->bTracing = false;
	Bullet->StartLifeTime();
	EXPECT_FALSE(Movement->bIsHomingProjectile);
	EXPECT_EQ(Movement->HomingTargetComponent.Get(), nullptr);
}

TEST_F(BulletTest, TheCounterShowsUnitsOnTheTensWheelAndTurnsTheWheelsAtItsSpeed)
{
	ABulletCounter* Counter = Spawn<ABulletCounter>();
	// The pair holds the tens wheel first and the units wheel second, in the order of the case
	// fields below.
	const auto Pitches = [Counter] { return std::pair(Counter->WheelMesh_Tens->RelativeRotation.Pitch, Counter->WheelMesh_Units->RelativeRotation.Pitch); };

	struct FCase
	{
		float Count;
		float TensWheel;
		float UnitsWheel;
	};
	// A digit is worth 36 degrees and fractions are dropped. For 23.9 the count is 23: its 3 puts
	// the tens wheel at 108 and its 2 puts the units wheel at 72. Rounding up to 24 would give 144
	// instead of 108.
	for (const FCase& Case : {FCase{7.f, 252.f, 0.f}, FCase{23.9f, 108.f, 72.f}, FCase{10.f, 0.f, 36.f}})
	{
		SCOPED_TRACE(Case.Count);
		Counter->SetCount(Case.Count);
		EXPECT_EQ(Pitches(), std::pair(Case.TensWheel, Case.UnitsWheel)) << "a set count shows at once";
	}

	// From 10 to 9 written directly: the units wheel turns up the long way at 300 degrees a second.
	Counter->Count = 9;
	TickFor(0.5);
	// The wheel starts at 0 and heads for 9 * 36 = 324, so half a second at 300 degrees a second
	// brings it to 150. The tolerance allows for a ninetieth of a second of turning, about 3.3
	// degrees.
	EXPECT_NEAR(Counter->WheelMesh_Tens->RelativeRotation.Pitch, 150.f, 300.f / 90.f + 0.01f);
	EXPECT_FLOAT_EQ(Counter->WheelMesh_Units->RelativeRotation.Pitch, 0.f);
	TickFor(1.0);
	// The full turn takes 324 / 300 = 1.08 seconds and 1.5 have passed. The exact comparison shows
	// that the wheel stops on its angle and does not run past it.
	EXPECT_EQ(Pitches(), std::pair(324.f, 0.f));
}
