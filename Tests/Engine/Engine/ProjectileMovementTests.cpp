// Projectile movement: flight under scaled gravity and a speed limit, homing on a weakly held target, the swept move
// with overlaps along the way and the hit at a block, stopping or bouncing there, the launch speed, and a stopped
// projectile flying again once activated with a reset.

#include "CollisionTestTypes.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "ProjectileTestTypes.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

namespace
{
	class ProjectileMovementTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			FBareWorldTest::SetUp();
			// The journal is static and outlives a test, so entries from an earlier one would
			// otherwise be found here.
			FCollisionTestJournal::Reset();
		}

		/** A projectile at the origin flying at the velocity. */
		AProjectileTestActor* Launch(const FVector& Velocity, const FVector& Location = FVector::ZeroVector)
		{
			// The velocity is set once spawning has finished, so the launch speed rescaling that
			// happens during spawning does not touch it.
			AProjectileTestActor* Projectile = Spawn<AProjectileTestActor>(Location);
			Projectile->Movement->Velocity = Velocity;
			return Projectile;
		}

		/** A blocking box of half size 50 centred at the location. */
		ACollisionBoxActor* Wall(const FVector& Location)
		{
			return Spawn<ACollisionBoxActor>(Location);
		}

		// Position of the first matching entry, or INDEX_NONE. Entries are appended as events
		// happen, so comparing two positions tells which event came first.
		static int32 JournalIndex(const TCHAR* Entry)
		{
			return FCollisionTestJournal::Get().Find(FString(Entry));
		}
	};
}

TEST_F(ProjectileMovementTest, FliesAlongItsVelocityUnderScaledGravityAndTheSpeedLimit)
{
	struct FCase
	{
		const char* What;
		float GravityScale;
		// Zero means no limit: the first case keeps flying at 1000.
		float MaxSpeed;
		FVector Velocity;
		/** After one second. */
		FVector Location;
		FVector FinalVelocity;
	};
	// In the limited case the first of 90 frames moves at the average of 2000 and 500, which is
	// 1250, and the other 89 at 500. That makes (1250 + 89 * 500) / 90 = 508.3 cm, the same as 500
	// + 750 / 90.
	const FCase Cases[] = {
		{"straight", 0.f, 0.f, FVector(1000.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f)},
		// Constant acceleration integrates exactly: z = g t² / 2.
		{"full gravity", 1.f, 0.f, FVector(1000.f, 0.f, 0.f), FVector(1000.f, 0.f, -490.f), FVector(1000.f, 0.f, -980.f)},
		{"half gravity", 0.5f, 0.f, FVector::ZeroVector, FVector(0.f, 0.f, -245.f), FVector(0.f, 0.f, -490.f)},
		// The first step still averages the launch speed with the limited one.
		{"limited", 0.f, 500.f, FVector(2000.f, 0.f, 0.f), FVector(500.f + 750.f / 90.f, 0.f, 0.f), FVector(500.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		AProjectileTestActor* Projectile = Launch(Case.Velocity);
		Projectile->Movement->ProjectileGravityScale = Case.GravityScale;
		Projectile->Movement->MaxSpeed = Case.MaxSpeed;
		Tick(90);
		EXPECT_TRUE(Projectile->GetActorLocation().Equals(Case.Location, 0.5f)) << *Projectile->GetActorLocation().ToString();
		EXPECT_TRUE(Projectile->Movement->Velocity.Equals(Case.FinalVelocity, 0.5f)) << *Projectile->Movement->Velocity.ToString();
		if (Case.MaxSpeed > 0.f)
		{
			EXPECT_LE(Projectile->Movement->Velocity.Size(), Case.MaxSpeed + 0.01f);
		}
		EXPECT_EQ(Projectile->Sphere->ComponentVelocity, Projectile->Movement->Velocity) << "the root reports the velocity";
		Projectile->Destroy();
	}
}

TEST_F(ProjectileMovementTest, HomesOnItsTargetOnlyWhileHomingAndWhileTheTargetLives)
{
	ACollisionSphereActor* Target = Spawn<ACollisionSphereActor>(FVector(0.f, 2000.f, 0.f));
	// The target only gives a direction; without collision it cannot add overlaps or hits to the
	// flight.
	Target->Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	AProjectileTestActor* Projectile = Launch(FVector(500.f, 0.f, 0.f));
	Projectile->Movement->HomingTargetComponent = Target->Sphere;
	Projectile->Movement->HomingAccelerationMagnitude = 900.f;

	Tick(9);
	EXPECT_EQ(Projectile->Movement->Velocity, FVector(500.f, 0.f, 0.f)) << "a target alone does not steer";

	Projectile->Movement->bIsHomingProjectile = true;
	Tick(9);
	// Nine frames are 0.1 s, and 900 * 0.1 = 90 cm/s. The tolerance covers the pull not pointing
	// exactly along Y, since the projectile has already moved along X.
	EXPECT_NEAR(Projectile->Movement->Velocity.Y, 90.f, 1.f) << "a tenth of a second toward the target";
	EXPECT_GT(Projectile->GetActorLocation().Y, 0.f);

	Target->Destroy();
	// Homing stays switched on, so an unchanged velocity can only come from the target being gone.
	const FVector Held = Projectile->Movement->Velocity;
	Tick(9);
	EXPECT_EQ(Projectile->Movement->Velocity, Held) << "a destroyed target no longer pulls";
}

TEST_F(ProjectileMovementTest, AnOverlapOnTheWayBeginsFromTheSweepAndABlockStopsTheFlightOnce)
{
	// The names matter: the journal entries looked up below are built from them.
	Spawn<ACollisionSphereActor>(FVector(200.f, 0.f, 0.f), FName(TEXT("Gate")));
	ACollisionBoxActor* Block = Spawn<ACollisionBoxActor>(FVector(500.f, 0.f, 0.f), FName(TEXT("Block")));
	AProjectileTestActor* Projectile = Spawn<AProjectileTestActor>(FVector::ZeroVector, FName(TEXT("Projectile")));
	Projectile->Movement->Velocity = FVector(3000.f, 0.f, 0.f);

	Tick(30);
	// The near face of the block is at 500 - 50 = 450, and the projectile's sphere takes the last
	// 10 cm. At 3000 cm/s it moves about 33 cm a frame and arrives in the 14th, well within the
	// 30.
	EXPECT_NEAR(Projectile->GetActorLocation().X, 440.f, 1.f) << "stopped against the face of the block";
	EXPECT_EQ(Projectile->Movement->Velocity, FVector::ZeroVector);
	EXPECT_EQ(Projectile->Sphere->ComponentVelocity, FVector::ZeroVector);
	// Stopping lets go of the moved component, which is what keeps later ticks from moving the
	// projectile.
	EXPECT_EQ(Projectile->Movement->UpdatedComponent, nullptr);
	EXPECT_EQ(Projectile->StopCount, 1);
	EXPECT_EQ(Projectile->LastStop.GetActor(), Block);
	EXPECT_TRUE(Projectile->LastStop.bBlockingHit);

	const int32 Begin = JournalIndex(TEXT("Projectile:ComponentBegin:Gate"));
	const int32 Hit = JournalIndex(TEXT("Projectile:ComponentHit:Block"));
	// Both entries are asserted before their order is compared, because INDEX_NONE is -1 and a
	// missing overlap would pass as earlier than the hit.
	ASSERT_NE(Begin, INDEX_NONE);
	ASSERT_NE(Hit, INDEX_NONE);
	EXPECT_LT(Begin, Hit);
	EXPECT_NE(JournalIndex(TEXT("Block:ComponentHit:Projectile")), INDEX_NONE) << "the blocker hears the hit too";
	EXPECT_TRUE(Projectile->bLastOverlapFromSweep);
	EXPECT_EQ(Projectile->HitCount, 1);

	Tick(30);
	EXPECT_EQ(Projectile->StopCount, 1) << "a stopped projectile neither moves nor stops again";
	EXPECT_EQ(Projectile->HitCount, 1);
}

TEST_F(ProjectileMovementTest, ABouncingProjectileTurnsAwayFromTheSurfaceAndFliesOn)
{
	struct FCase
	{
		const char* What;
		float Bounciness;
		float Friction;
		FVector Velocity;
		/** Velocity after the bounce; zero: the flight ends there. */
		FVector AfterBounce;
	};
	// The part of the velocity into the wall is reversed and scaled by the bounciness, the part
	// along it loses the friction share. At an angle: 1000 * -0.6 = -600 and 500 * (1 - 0.2) =
	// 400. With bounciness 0 and friction 1 nothing is left, which counts as a stop.
	const FCase Cases[] = {
		{"elastic", 1.f, 0.f, FVector(1000.f, 0.f, 0.f), FVector(-1000.f, 0.f, 0.f)},
		{"engine defaults at an angle", 0.6f, 0.2f, FVector(1000.f, 500.f, 0.f), FVector(-600.f, 400.f, 0.f)},
		{"dead", 0.f, 1.f, FVector(1000.f, 0.f, 0.f), FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A new world for each case removes the previous wall and projectile.
		ResetWorld();
		// The wall is widened because the angled shot drifts about 220 cm sideways before it
		// arrives.
		Wall(FVector(500.f, 0.f, 0.f))->Box->SetBoxExtent(FVector(50.f, 2000.f, 2000.f));
		AProjectileTestActor* Projectile = Launch(Case.Velocity);
		Projectile->Movement->bShouldBounce = true;
		Projectile->Movement->Bounciness = Case.Bounciness;
		Projectile->Movement->Friction = Case.Friction;

		// The sphere touches at X 440 after 0.44 s, leaving about 0.23 s for the way back. Even at
		// 600 cm/s that is some 136 cm, enough to be below 400.
		Tick(60);
		EXPECT_EQ(Projectile->HitCount, 1);
		EXPECT_TRUE(Projectile->Movement->Velocity.Equals(Case.AfterBounce, 0.5f)) << *Projectile->Movement->Velocity.ToString();
		const bool bFliesOn = !Case.AfterBounce.IsZero();
		EXPECT_EQ(Projectile->StopCount, bFliesOn ? 0 : 1);
		EXPECT_EQ(Projectile->Movement->UpdatedComponent != nullptr, bFliesOn);
		if (bFliesOn)
		{
			EXPECT_LT(Projectile->GetActorLocation().X, 400.f) << "on its way back";
		}
	}
}

TEST_F(ProjectileMovementTest, InitialSpeedRescalesALaunchVelocity)
{
	struct FCase
	{
		float InitialSpeed;
		FVector Velocity;
		FVector Launched;
	};
	// Only the direction of the velocity counts when an initial speed is given, so a length of 2
	// becomes 3000. An initial speed of zero leaves the velocity as it is, and a zero velocity has
	// no direction to scale.
	const FCase Cases[] = {
		{3000.f, FVector(0.f, 2.f, 0.f), FVector(0.f, 3000.f, 0.f)},
		{0.f, FVector(0.f, 2.f, 0.f), FVector(0.f, 2.f, 0.f)},
		{3000.f, FVector::ZeroVector, FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		const FTransform Origin;
		// Spawning is deferred so that speed and velocity are in place before FinishSpawning,
		// where the rescaling takes effect.
		AProjectileTestActor* Projectile = World->SpawnActorDeferred<AProjectileTestActor>(AProjectileTestActor::StaticClass(), Origin);
		Projectile->Movement->InitialSpeed = Case.InitialSpeed;
		Projectile->Movement->Velocity = Case.Velocity;
		Projectile->FinishSpawning(Origin);
		EXPECT_EQ(Projectile->Movement->Velocity, Case.Launched) << Case.InitialSpeed;
		Projectile->Destroy();
	}
}

TEST_F(ProjectileMovementTest, AStoppedProjectileFliesAgainOnceActivatedWithAReset)
{
	Wall(FVector(500.f, 0.f, 0.f));
	AProjectileTestActor* Projectile = Launch(FVector(3000.f, 0.f, 0.f));
	Tick(30);
	ASSERT_EQ(Projectile->StopCount, 1);

	// Pooled, then launched away from the wall.
	Projectile->Movement->Deactivate();
	// The reset gives the movement its updated component back, which the stop had cleared.
	Projectile->Movement->Activate(true);
	EXPECT_EQ(Projectile->Movement->UpdatedComponent, Projectile->Sphere);
	// The stop also zeroed the velocity, so a relaunch has to set a new one.
	Projectile->Movement->Velocity = FVector(-900.f, 0.f, 0.f);
	const float Before = Projectile->GetActorLocation().X;
	Tick(10);
	// Ten frames at 900 cm/s are 900 * 10 / 90 = 100 cm. The full distance shows that starting
	// against the wall does not hold the projectile back.
	EXPECT_NEAR(Projectile->GetActorLocation().X, Before - 100.f, 0.5f);
	EXPECT_EQ(Projectile->StopCount, 1);
}
