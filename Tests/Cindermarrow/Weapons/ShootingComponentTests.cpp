// The shooting component as the guns drive it: shots, pulls during the cadence and on an empty magazine, reload;
// automatic fire at a cadence kept in real time; two-cone volleys drawn from the world's seeded stream; an empty
// bullet pool; where a bullet leaves and what it carries; shells thrown beside a revolver in a hand; and every life
// timer or cadence of 0 running on the next tick.

#include "Core/Components/ShootingComponent.h"

#include "CharacterTestTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Core/GameFramework/ImpactEffect.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"

#include "Cindermarrow/Weapons/WeaponTest.h"

namespace
{
	// Tests here fire through the component itself, mostly from a plain gun; a revolver is used
	// where its owner or its shell points matter. Pools must be spawned before a shot, since
	// bullets, shells and decals come out of them.
	class ShootingComponentTest : public FWeaponTest
	{
	protected:
		/** Pools of test bullets flying at 1000 cm/s and of test shells. */
		void SpawnWeaponPools(int32 Bullets, int32 Shells = 0, int32 Decals = 0)
		{
			// A count of 0 still registers the class with an empty pool, which the empty-pool test
			// needs.
			SpawnPools({{AWeaponTestBullet::StaticClass(), Bullets}, {AWeaponTestShell::StaticClass(), Shells}, {AImpactEffect::StaticClass(), Decals}}, [](AActor& Actor)
			{
				// The callback sees shells and decals too; the cast lets only bullets through.
				if (ABullet* Bullet = Cast<ABullet>(&Actor))
				{
					Bullet->ProjectileMovementComponent->MaxSpeed = 1000.f;
				}
			});
		}

		/** A gun whose muzzle is set up by Configure before it begins play. */
		template <typename FConfigure>
		AWeaponTestGun* SpawnConfiguredGun(FConfigure&& Configure, const FVector& Location = FVector::ZeroVector) const
		{
			// Deferred because the magazine is filled from NumberOfShots at begin play: set
			// afterwards, a NumberOfShots of 2 would leave ShotsLeft at the old default.
			const FTransform Transform(FRotator::ZeroRotator, Location);
			AWeaponTestGun* Gun = World->SpawnActorDeferred<AWeaponTestGun>(AWeaponTestGun::StaticClass(), Transform);
			Gun->Muzzle->BulletType = AWeaponTestBullet::StaticClass();
			Gun->Muzzle->ShellType = AWeaponTestShell::StaticClass();
			// Runs after the two types are set, so a test can still replace them.
			Configure(*Gun->Muzzle);
			Gun->FinishSpawning(Transform);
			return Gun;
		}

		/** A revolver at the location held by a hand of that side, its muzzle firing test bullets and shells, its two
		 *  shell spawn points beside it and turned outward. */
		ARevolver* SpawnHeldRevolver(EControllerHand Side, const FVector& Location, const FRotator& Rotation)
		{
			ARevolver* Revolver = Spawn<ARevolver>(Location, Rotation);
			Revolver->ShootingComponent->BulletType = AWeaponTestBullet::StaticClass();
			Revolver->ShootingComponent->ShellType = AWeaponTestShell::StaticClass();
			for (const float Side2 : {1.f, -1.f})
			{
				// The right point sits at Y +5 with yaw 90, the left one at Y -5 with yaw -90,
				// both relative to their parent.
				USceneComponent* Point = Side2 > 0.f ? Revolver->RightShellFirePoint : Revolver->LeftShellFirePoint;
				Point->SetRelativeLocation(FVector(0.f, 5.f * Side2, 0.f));
				Point->SetRelativeRotation(FRotator(0.f, 90.f * Side2, 0.f));
			}
			ACharacterTestHand* Hand = Spawn<ACharacterTestHand>();
			// The side is set before the pick-up, so the revolver never sees this hand with its
			// default side.
			Hand->Hand = Side;
			Revolver->OnPickedUp(Hand);
			return Revolver;
		}

		/** The test bullets out of their pool, in actor order. */
		TArray<ABullet*> BulletsOut() const
		{
			TArray<ABullet*> Result;
			// The order counts: the volley test takes the first five bullets as the inner cone.
			for (TActorIterator<AWeaponTestBullet> It(World); It; ++It)
			{
				if (!IsPooled(*It))
				{
					Result.Add(*It);
				}
			}
			return Result;
		}

		/** The audio actor playing the sound hangs from the component. */
		bool PlaysOn(const USoundBase* Sound, const USceneComponent* Component) const
		{
			const TArray<AAudioActor*> Actors = Playing(Sound);
			// Asks for exactly one playing actor, so a sound played twice fails as surely as a
			// missing one.
			return Actors.Num() == 1 && Actors[0]->GetRootComponent()->GetAttachParent() == Component;
		}
	};
}

TEST_F(ShootingComponentTest, AShotUsesAMagazineRoundAndPullsDuringTheCadenceOrWhenEmptyOnlyClick)
{
	SpawnWeaponPools(4);
	USoundWave* Fire = NewSound();
	USoundWave* Empty = NewSound();
	// Long enough that the first click is still playing when the last check counts two; the test
	// runs for only about 1.04 s in between.
	Empty->Duration = 10.f;
	USoundWave* ReloadSound = NewSound();
	UShootingComponent* Muzzle = SpawnConfiguredGun([&](UShootingComponent& Component)
	{
		Component.Cadence = 0.5f;
		Component.NumberOfShots = 2;
		Component.FireSoundWave = Fire;
		Component.OutOfAmmoSoundWave = Empty;
		Component.ReloadSoundWave = ReloadSound;
	})->Muzzle;
	ASSERT_EQ(Muzzle->ShotsLeft, 2) << "full from begin play";
	int32 Shots = 0;
	// The callback runs only for a shot that leaves the gun, so Shots separates real shots from
	// clicks.
	const auto Pull = [&] { Muzzle->StartFiring([&] { ++Shots; }); };

	Pull();
	EXPECT_EQ(Muzzle->ShotsLeft, 1);
	EXPECT_EQ(Shots, 1);
	EXPECT_EQ(BulletsOut().Num(), 1);
	EXPECT_TRUE(PlaysOn(Fire, Muzzle));
	EXPECT_TRUE(Playing(Empty).IsEmpty());

	Pull();
	EXPECT_EQ(Muzzle->ShotsLeft, 1) << "a pull during the cadence does not fire";
	EXPECT_EQ(Shots, 1);
	EXPECT_TRUE(PlaysOn(Empty, Muzzle));

	// The waits bracket the cadence of 0.5 s: 0.45 s is too early, 0.52 s is past it.
	TickFor(0.45);
	EXPECT_FALSE(Muzzle->bCanShoot);
	TickFor(0.07);
	EXPECT_TRUE(Muzzle->bCanShoot) << "ready after the cadence";
	Pull();
	EXPECT_EQ(Muzzle->ShotsLeft, 0);
	// Waits out the cadence first, so the next pull can only fail because the magazine is empty.
	TickFor(0.52);
	Pull();
	EXPECT_EQ(Muzzle->ShotsLeft, 0) << "never below 0";
	EXPECT_EQ(Shots, 2);
	EXPECT_EQ(BulletsOut().Num(), 2);
	// One click from the pull during the cadence and one from the empty magazine.
	EXPECT_EQ(Playing(Empty).Num(), 2);

	Muzzle->Reload();
	EXPECT_EQ(Muzzle->ShotsLeft, 2);
	EXPECT_TRUE(PlaysOn(ReloadSound, Muzzle));
}

TEST_F(ShootingComponentTest, AnAutomaticGunFiresAtItsCadenceInRealTimeUntilEmptyOrReleased)
{
	struct FCase
	{
		const char* What;
		float Dilation;
		/** Release the trigger after this many shots; 0: hold it. */
		int32 ReleaseAfter;
		int32 ExpectedShots;
	};
	const FCase Cases[] = {
		{"held at normal speed", 1.f, 0, 3},
		{"held in slow motion", 0.5f, 0, 3},
		{"released after the second shot", 1.f, 2, 2},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		ResetWorld();
		// More bullets than rounds, so it is the magazine that stops the gun and not the pool.
		SpawnWeaponPools(5);
		UGameplayStatics::SetGlobalTimeDilation(World, Case.Dilation);
		UShootingComponent* Muzzle = SpawnConfiguredGun([](UShootingComponent& Component)
		{
			Component.Cadence = 0.2f;
			Component.NumberOfShots = 3;
			Component.bIsAutomatic = true;
		})->Muzzle;
		TArray<float> ShotTimes;
		// StartFiring is called directly, so the test sets the trigger flag itself; StopShooting
		// in the callback is the release.
		Muzzle->bTriggerHeld = true;
		Muzzle->StartFiring([&]
		{
			ShotTimes.Add(World->GetRealTimeSeconds());
			// The callback runs again for each automatic shot. The count is at least 1 here, so a
			// ReleaseAfter of 0 never matches and the trigger stays held.
			if (ShotTimes.Num() == Case.ReleaseAfter)
			{
				Muzzle->StopShooting();
			}
		});
		// Three shots need two gaps, 0.4 s in all. Running well beyond that gives a fourth shot,
		// or one after the release, time to show up.
		TickFor(1.5 * Case.Dilation);

		ASSERT_EQ(ShotTimes.Num(), Case.ExpectedShots);
		for (int32 Index = 1; Index < ShotTimes.Num(); ++Index)
		{
			// A shot can only fall on a frame, hence the tolerance of one frame. At half speed a
			// cadence counted in game time would leave 0.4 real seconds between shots and fail
			// here.
			EXPECT_NEAR(ShotTimes[Index] - ShotTimes[Index - 1], 0.2f, FBareWorld::FrameSeconds + 1.e-4f) << "the cadence is real time";
		}
		EXPECT_EQ(Muzzle->ShotsLeft, 3 - Case.ExpectedShots);
	}
}

TEST_F(ShootingComponentTest, AVolleySpreadsOverBothConesFromTheSeededStreamAndCountsAsOneShot)
{
	const auto Volley = [this](int32 PoolSize)
	{
		// A new world starts the seeded stream from its beginning, which makes two volleys
		// comparable.
		ResetWorld();
		SpawnWeaponPools(PoolSize);
		UShootingComponent* Muzzle = SpawnConfiguredGun([](UShootingComponent& Component) { Component.bShootInRadius = true; })->Muzzle;
		int32 Shots = 0;
		Muzzle->StartFiring([&] { ++Shots; });
		EXPECT_EQ(Shots, 1);
		EXPECT_EQ(Muzzle->ShotsLeft, 9) << "one round per volley";
		TArray<FVector> Directions;
		for (const ABullet* Bullet : BulletsOut())
		{
			// Only the direction is kept, so the comparison of two volleys doesn't depend on the
			// bullets' speed.
			Directions.Add(Bullet->ProjectileMovementComponent->Velocity.GetSafeNormal());
		}
		return Directions;
	};

	const TArray<FVector> Full = Volley(30);
	ASSERT_EQ(Full.Num(), 25) << "5 in the inner cone and 20 in the outer";
	float Widest = 0.f;
	// The gun isn't rotated, so its axis is world X and the X of a unit direction is the cosine of
	// the angle off it: 0.9962 means 5 degrees. The clamp keeps a value rounded just above 1 from
	// turning the arc cosine into NaN.
	for (int32 Index = 0; Index < Full.Num(); ++Index)
	{
		// Full opening angles of 10 and 15 degrees: at most 5 and 7.5 degrees off the axis.
		const float Off = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(Full[Index].X, -1.f, 1.f)));
		EXPECT_LE(Off, Index < 5 ? 5.001f : 7.501f) << Index;
		Widest = FMath::Max(Widest, Off);
	}
	// Without this check, 25 bullets drawn from the inner cone alone would pass the limits above.
	EXPECT_GT(Widest, 5.f) << "the outer cone is wider";

	// Exact equality, so one more or one fewer draw from the stream before or during the volley
	// breaks it.
	EXPECT_EQ(Volley(30), Full) << "the same seed spreads the same volley";
	// Only 10 of the 25 bullets can leave, yet the volley still costs one round and calls back
	// once, as the lambda checks each time.
	EXPECT_EQ(Volley(10).Num(), 10) << "a short pool still fires the volley";
}

TEST_F(ShootingComponentTest, AGunWithAnEmptyPoolKeepsItsRoundsStaysSilentAndTriesAgainAMomentLater)
{
	SpawnWeaponPools(0);
	USoundWave* Fire = NewSound();
	UShootingComponent* Muzzle = SpawnConfiguredGun([&](UShootingComponent& Component) { Component.FireSoundWave = Fire; })->Muzzle;
	int32 Shots = 0;
	Muzzle->StartFiring([&] { ++Shots; });
	EXPECT_EQ(Muzzle->ShotsLeft, 10);
	EXPECT_EQ(Shots, 0);
	EXPECT_TRUE(Playing(Fire).IsEmpty());
	// The gun is blocked although nothing left it, but only for a moment and not for its cadence;
	// one frame is enough to free it.
	EXPECT_FALSE(Muzzle->bCanShoot);
	Tick();
	EXPECT_TRUE(Muzzle->bCanShoot) << "ready again after 0.001 s";
}

TEST_F(ShootingComponentTest, ABulletLeavesTheMuzzleAlongItsDirectionAtItsOwnersPaceAndKnowsItsRevolver)
{
	SpawnWeaponPools(2);
	// Away from the origin, so a bullet left at a default location would be noticed.
	AWeaponTestGun* Gun = SpawnConfiguredGun([](UShootingComponent&) {}, FVector(10.f, 20.f, 30.f));
	Gun->CustomTimeDilation = 2.f;
	ABullet* Bullet = Gun->Muzzle->FireBullet(FVector(0.f, 1.f, 0.f));
	ASSERT_NE(Bullet, nullptr);
	EXPECT_EQ(Bullet->GetActorLocation(), FVector(10.f, 20.f, 30.f));
	EXPECT_NEAR(Bullet->GetActorRotation().Yaw, 90.f, 1.e-3f);
	// The 1000 cm/s come from the MaxSpeed set in SpawnWeaponPools; the pace of 2 goes into the
	// bullet's time dilation and leaves its velocity alone.
	EXPECT_TRUE(Bullet->ProjectileMovementComponent->Velocity.Equals(FVector(0.f, 1000.f, 0.f), 1.e-2f));
	EXPECT_FLOAT_EQ(Bullet->CustomTimeDilation, 2.f) << "the shooter's pace";
	EXPECT_EQ(Bullet->OwnerRevolver, nullptr) << "a gun that is not a revolver";

	ARevolver* Revolver = SpawnHeldRevolver(EControllerHand::Right, FVector(0.f, 0.f, 100.f), FRotator::ZeroRotator);
	UShootingComponent* RevolverMuzzle = Revolver->FindComponentByClass<UShootingComponent>();
	ABullet* Second = RevolverMuzzle->FireBullet(FVector(1.f, 0.f, 0.f));
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->OwnerRevolver, Revolver);
	APoolManager::ReturnToPool(Second);
	// The first bullet is still out, so the pool of two holds only the one just returned. Getting
	// it again shows that the old revolver is cleared on reuse, not merely absent on a fresh
	// bullet.
	ASSERT_EQ(Gun->Muzzle->FireBullet(FVector(1.f, 0.f, 0.f)), Second);
	EXPECT_EQ(Second->OwnerRevolver, nullptr) << "cleared when it leaves the pool again";
}

TEST_F(ShootingComponentTest, AShellFliesOutBesideARevolverInAHandAndAnyOtherShellJustRunsItsLifeTime)
{
	SpawnWeaponPools(2, 3);
	for (const EControllerHand Side : {EControllerHand::Right, EControllerHand::Left})
	{
		SCOPED_TRACE(Side == EControllerHand::Right ? "right hand" : "left hand");
		// Turned by 30 degrees, so that the spawn point's world and relative rotations differ.
		ARevolver* Revolver = SpawnHeldRevolver(Side, FVector(0.f, 0.f, 100.f), FRotator(0.f, 30.f, 0.f));
		UShootingComponent* Muzzle = Revolver->FindComponentByClass<UShootingComponent>();
		USceneComponent* Point = Side == EControllerHand::Right ? Muzzle->RightShellSpawnPointReference : Muzzle->LeftShellSpawnPointReference;
		Muzzle->FireShell();

		ABulletShell* Shell = nullptr;
		for (TActorIterator<AWeaponTestShell> It(World); It; ++It)
		{
			// Looks for a visible shell away from the parking place; a shell that doesn't match
			// leaves the earlier find in place.
			Shell = (!It->IsHidden() && !It->GetActorLocation().Equals(Parked, 1.f)) ? *It : Shell;
		}
		ASSERT_NE(Shell, nullptr);
		EXPECT_TRUE(Shell->GetActorLocation().Equals(Point->GetComponentLocation(), 0.1f)) << *Shell->GetActorLocation().ToString();
		// For the right hand the point's relative yaw is 90 and its world yaw 120: the shell faces
		// 90 although it flies out along 120.
		EXPECT_NEAR(Shell->GetActorRotation().Yaw, Point->RelativeRotation.Yaw, 1.e-3f) << "the relative rotation, used as a world one";
		// Thrown along the point's forward (yaw 120 or -60), pushed up and to the hand's side along world X.
		const FVector Velocity = Shell->MeshComponent->GetPhysicsLinearVelocity();
		const FVector Forward = Point->GetForwardVector();
		EXPECT_GT(Velocity.Size(), 0.f);
		EXPECT_GE(Velocity.Z, 0.f);
		// Dividing by Y cancels the unknown strength of the throw, and multiplying by Forward.Y
		// below restores the sign. Right hand, forward (-0.5, 0.866), pushed 0.1 along +X: -0.4 /
		// 0.866 + 0.577 = 0.115, times 0.866 is positive. For the left hand the same push along -X
		// comes out negative.
		const float Sideways = Velocity.X / Velocity.Y - Forward.X / Forward.Y;
		EXPECT_TRUE(Side == EControllerHand::Right ? Sideways * Forward.Y >= 0.f : Sideways * Forward.Y <= 0.f) << *Velocity.ToString();
		TickFor(Shell->ShellDuration + 0.05);
		EXPECT_TRUE(IsPooled(Shell)) << "back after its life time";
		Revolver->Destroy();
	}

	// From a gun that is not a revolver the shell stays where the pool left it, on its life timer.
	UShootingComponent* Muzzle = SpawnConfiguredGun([](UShootingComponent&) {})->Muzzle;
	Muzzle->FireShell();
	int32 Shown = 0;
	for (TActorIterator<AWeaponTestShell> It(World); It; ++It)
	{
		// Out of the pool and visible, yet still at the parking place: nothing moved or threw this
		// shell.
		Shown += !It->IsHidden() && It->GetActorLocation().Equals(Parked, 1.f) ? 1 : 0;
	}
	EXPECT_EQ(Shown, 1);
	TickFor(5.05);
	for (TActorIterator<AWeaponTestShell> It(World); It; ++It)
	{
		EXPECT_TRUE(It->IsHidden());
	}
}

// Unreal's timer manager clears a timer set with a rate of 0 or less instead of running it, so
// such delays need handling of their own or the actor would stay out, or the gun blocked, for
// good.
TEST_F(ShootingComponentTest, LifeTimersAndCadencesOfZeroOrLessRunOnTheNextTick)
{
	struct FCase
	{
		const char* What;
		float Delay;
		/** Arms the timer in a fresh world and returns what tells that it ran. */
		TFunction<TFunction<bool()>(float)> Arm;
	};
	const FCase Cases[] = {
		{"a bullet's life", 0.f, [this](float Delay) -> TFunction<bool()>
		{
			ABullet* Bullet = SpawnConfiguredGun([](UShootingComponent&) {})->Muzzle->FireBullet(FVector(0.f, 0.f, 1.f));
			Bullet->BulletDuration = Delay;
			// Firing already started a life timer with the default duration; this second call has
			// to replace it with the delay under test.
			Bullet->StartLifeTime();
			return [Bullet] { return IsPooled(Bullet); };
		}},
		{"a shell's life", -1.f, [this](float Delay) -> TFunction<bool()>
		{
			SpawnConfiguredGun([](UShootingComponent&) {})->Muzzle->FireShell();
			// The pool holds a single shell, so the first one found is the one just fired.
			AWeaponTestShell* Shell = *TActorIterator<AWeaponTestShell>(World);
			Shell->ShellDuration = Delay;
			Shell->StartLifeTime();
			return [Shell] { return Shell->IsHidden(); };
		}},
		{"a decal's life", 0.f, [this](float Delay) -> TFunction<bool()>
		{
			ABullet* Bullet = SpawnConfiguredGun([](UShootingComponent&) {})->Muzzle->FireBullet(FVector(0.f, 0.f, 1.f));
			Bullet->BulletDecal = AImpactEffect::StaticClass();
			Bullet->DecalDuration = Delay;
			// No surface and an empty hit are enough, since only the decal's life time is tested.
			Bullet->AddDecal(nullptr, FHitResult());
			AImpactEffect* Decal = *TActorIterator<AImpactEffect>(World);
			return [Decal] { return IsPooled(Decal); };
		}},
		{"a cadence", 0.f, [this](float Delay) -> TFunction<bool()>
		{
			UShootingComponent* Muzzle = SpawnConfiguredGun([Delay](UShootingComponent& Component) { Component.Cadence = Delay; })->Muzzle;
			Muzzle->StartFiring(nullptr);
			return [Muzzle]
			{
				// The probe itself pulls the trigger: 10 to 9 when armed, then 9 to 8 if the
				// cadence has run, otherwise still 9. It changes the gun, so it may be called only
				// once.
				Muzzle->StartFiring(nullptr);
				return Muzzle->ShotsLeft == 8;
			};
		}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		ResetWorld();
		// Two bullets because the cadence case fires twice; the single shell and decal let the
		// cases find theirs as the first in the world.
		SpawnWeaponPools(2, 1, 1);
		const TFunction<bool()> HasRun = Case.Arm(Case.Delay);
		// Exactly one frame; a second would also accept a timer that runs a tick late.
		Tick();
		EXPECT_TRUE(HasRun()) << "the target ran on the next tick";
	}
}
