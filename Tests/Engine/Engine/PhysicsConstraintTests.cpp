// Joints: a body hung from the world keeps its distance, breaking lets it go, a position drive pulls it back to the
// joint, and two joined bodies do not collide with each other.

#include "CollisionTestTypes.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Shared setup for the joint tests: a fixed anchor at (0, 0, 600) carries a registered
	// constraint that joins nothing yet. Each test spawns its balls, sets up the joint and only
	// then names the bodies to join.
	class PhysicsConstraintTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			// The base setup has to come first, because the spawns below use World.
			FBareWorldTest::SetUp();
			const FVector Location(0.f, 0.f, 600.f);
			Anchor = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Location));
			Anchor->Box->SetBoxExtent(FVector(5.f));
			// Without collision the anchor cannot push a ball that starts at its centre or swings
			// near it, so only the joint acts on the ball.
			Anchor->Box->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
			Constraint = NewObject<UPhysicsConstraintComponent>(Anchor, FName("Joint"));
			Constraint->SetupAttachment(Anchor->Box);
			Constraint->RegisterComponent();
		}

		ACollisionSphereActor* SpawnBall(const FVector& Location)
		{
			ACollisionSphereActor* Ball = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
			Ball->Sphere->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
			Ball->Sphere->SetSimulatePhysics(true);
			return Ball;
		}

		ACollisionBoxActor* Anchor = nullptr;
		UPhysicsConstraintComponent* Constraint = nullptr;
	};
}

TEST_F(PhysicsConstraintTest, BodyJoinedToTheWorldSwingsAtItsDistanceUntilTheJointBreaks)
{
	// The joint sits at the anchor; the ball hangs 100 cm away to the side and swings down.
	ACollisionSphereActor* Ball = SpawnBall(FVector(100.f, 0.f, 600.f));
	// A null second component joins the ball to the world itself. The 100 cm offset at this moment
	// becomes the length the joint keeps.
	Constraint->SetConstrainedComponents(Ball->Sphere, NAME_None, nullptr, NAME_None);
	ASSERT_TRUE(Constraint->IsConstraintActive());
	const FVector Pivot(0.f, 0.f, 600.f);
	float Lowest = 600.f;
	for (int32 Index = 0; Index < 90; ++Index)
	{
		Tick(1);
		EXPECT_NEAR(FVector::Dist(Ball->GetActorLocation(), Pivot), 100.f, 2.f) << Index;
		Lowest = FMath::Min(Lowest, Ball->GetActorLocation().Z);
	}
	// The ball can sink to 500 at most, one joint length below the pivot, so passing 520 needs
	// most of a quarter swing.
	EXPECT_LT(Lowest, 520.f) << "it swung down";

	Constraint->BreakConstraint();
	EXPECT_FALSE(Constraint->IsConstraintActive());
	// One second of free fall covers 490 cm. Should the break catch the ball on an upswing, its
	// upward speed is at most about 275 cm/s, which still leaves a drop of more than 200 cm.
	const float Before = Ball->GetActorLocation().Z;
	Tick(90);
	EXPECT_LT(Ball->GetActorLocation().Z, Before - 200.f) << "free, it falls";
}

TEST_F(PhysicsConstraintTest, PositionDrivePullsTheBodyBackToTheJoint)
{
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 600.f));
	Ball->Sphere->SetEnableGravity(false);
	// A drive can only move the body along axes that are not locked, so all three are freed.
	Constraint->SetLinearXLimit(LCM_Free, 0.f);
	Constraint->SetLinearYLimit(LCM_Free, 0.f);
	Constraint->SetLinearZLimit(LCM_Free, 0.f);
	Constraint->SetLinearPositionDrive(true, true, true);
	// Stiffness 100 with damping 20 is critical damping per unit of mass (2 * sqrt(100) = 20), so
	// the ball settles without swinging past the joint for long.
	Constraint->SetLinearDriveParams(100.f, 20.f, 0.f);
	Constraint->SetConstrainedComponents(Ball->Sphere, NAME_None, nullptr, NAME_None);

	Ball->SetActorLocation(FVector(80.f, 0.f, 600.f), false, nullptr, ETeleportType::TeleportPhysics);
	Tick(1);
	EXPECT_LT(Ball->GetVelocity().X, 0.f) << "the drive pulls toward the joint";
	Tick(270);
	EXPECT_TRUE(Ball->GetActorLocation().Equals(FVector(0.f, 0.f, 600.f), 2.f)) << *Ball->GetActorLocation().ToString();

	// Without the drive and with free axes nothing pulls.
	Constraint->SetLinearPositionDrive(false, false, false);
	Ball->SetActorLocation(FVector(80.f, 0.f, 600.f), false, nullptr, ETeleportType::TeleportPhysics);
	// Nothing damps the ball now, so any speed left from the drive would carry it out of the 0.5
	// cm tolerance.
	Ball->Sphere->SetPhysicsLinearVelocity(FVector::ZeroVector);
	Tick(45);
	EXPECT_TRUE(Ball->GetActorLocation().Equals(FVector(80.f, 0.f, 600.f), 0.5f)) << *Ball->GetActorLocation().ToString();
}

TEST_F(PhysicsConstraintTest, JoinedBodiesDoNotCollideWithEachOther)
{
	ACollisionSphereActor* Upper = SpawnBall(FVector(0.f, 0.f, 300.f));
	ACollisionSphereActor* Lower = SpawnBall(FVector(0.f, 0.f, 285.f));
	Upper->Sphere->SetEnableGravity(false);
	Lower->Sphere->SetEnableGravity(false);
	// The spheres (radius 10) overlap by 5 cm; joined, they stay so instead of pushing apart.
	Constraint->SetWorldLocation(FVector(0.f, 0.f, 292.5f));
	// The joint is moved to the midpoint of the two centres, (300 + 285) / 2 = 292.5, before it
	// joins them.
	Constraint->SetConstrainedComponents(Upper->Sphere, NAME_None, Lower->Sphere, NAME_None);
	Tick(30);
	EXPECT_NEAR(FVector::Dist(Upper->GetActorLocation(), Lower->GetActorLocation()), 15.f, 0.5f);

	Constraint->BreakConstraint();
	Tick(30);
	// Touching spheres have centres 20 cm apart; the limit of 19 leaves room for the slight
	// penetration a contact solver tolerates.
	EXPECT_GT(FVector::Dist(Upper->GetActorLocation(), Lower->GetActorLocation()), 19.f) << "apart, contacts separate them";
}
