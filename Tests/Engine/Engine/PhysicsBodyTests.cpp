// Rigid bodies: falling and resting, physics hits, impulses and velocities, simulation switches, the physics handle,
// kill Z, and determinism of the step.

#include "CollisionTestTypes.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "PhysicsEngine/PhysScene.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The step the timings below rest on: 18 ticks count as 0.2 s, so one is 1/90 s.
	constexpr float Frame = FBareWorld::FrameSeconds;

	class PhysicsBodyTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			// The journal is reached through static calls and is not held by the fixture, so
			// entries from an earlier test would still be in it without this.
			FCollisionTestJournal::Reset();
			FBareWorldTest::SetUp();
		}

		/** A simulating ball of radius 20 (mass from its volume). */
		ACollisionSphereActor* SpawnBall(const FVector& Location)
		{
			ACollisionSphereActor* Ball = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
			// Radius and profile come before simulation is switched on, so the body starts with
			// its final size and collision settings.
			Ball->Sphere->SetSphereRadius(20.f);
			Ball->Sphere->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
			Ball->Sphere->SetSimulatePhysics(true);
			return Ball;
		}
	};
}

TEST_F(PhysicsBodyTest, FallingBodyComesToRestOnTheFloor)
{
	SpawnFloor(2000.f, EComponentMobility::Static, UCollisionProfile::BlockAll_ProfileName);
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 300.f));
	ASSERT_TRUE(Ball->Sphere->IsSimulatingPhysics());
	// 8000 is the radius cubed, 20³. The volume of about 33510 cm³ at 0.001 kg per cm³ gives 33.5
	// kg, and the power 0.75 brings that down to about 13.9 kg.
	const float ExpectedMass = FMath::Pow(4.f / 3.f * PI * 8000.f * 0.001f, 0.75f);
	EXPECT_NEAR(Ball->Sphere->GetMass(), ExpectedMass, 1.e-3f);

	// Free fall first: after 0.2 s it has fallen about ½·g·t² = 19.6 cm and moves at g·t = 196 cm/s.
	Tick(18);
	// The tolerance leaves room for stepping: adding gravity to the velocity before moving, 18
	// times over, gives 980/90² · 171 = 20.7 cm instead of the exact 19.6 cm.
	EXPECT_NEAR(Ball->GetActorLocation().Z, 300.f - 19.6f, 1.5f);
	EXPECT_NEAR(Ball->GetVelocity().Z, -196.f, 3.f);

	// Falling the 280 cm to the floor takes about 0.76 s, so most of these 4 s are left for
	// settling.
	Tick(360);
	EXPECT_NEAR(Ball->GetActorLocation().Z, 20.f, 1.f) << "resting on the floor's top";
	EXPECT_LT(Ball->GetVelocity().Size(), 1.f);
	EXPECT_NEAR(Ball->GetActorLocation().X, 0.f, 0.5f);
}

TEST_F(PhysicsBodyTest, RestingNotifiedBodyReportsAHitEveryStepWithTheImpulseItReceives)
{
	ACollisionBoxActor* Floor = SpawnFloor(2000.f, EComponentMobility::Static, UCollisionProfile::BlockAll_ProfileName);
	// Starts 1 cm above its resting height, so that it has settled well before notification is
	// switched on.
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 21.f));
	Tick(180);
	ASSERT_NEAR(Ball->GetActorLocation().Z, 20.f, 1.f);
	EXPECT_EQ(Ball->HitCount, 0) << "no hit events without notification";

	Ball->Sphere->SetNotifyRigidBodyCollision(true);
	// Emptied here so that the first entry read below comes from a step with notification on.
	FCollisionTestJournal::Reset();
	Tick(10);
	EXPECT_EQ(Ball->HitCount, 10);
	EXPECT_EQ(Floor->HitCount, 0) << "the floor does not ask for physics hits";
	ASSERT_GE(FCollisionTestJournal::Get().Num(), 2);
	EXPECT_EQ(FCollisionTestJournal::Get()[0], FString(TEXT("")) + Ball->GetName() + TEXT(":ActorHit:") + Floor->GetName());
	EXPECT_EQ(Ball->LastHit.GetActor(), Floor);
	EXPECT_NEAR(Ball->LastHit.ImpactNormal.Z, 1.f, 1.e-3f);
	// Holding the ball up for one frame takes m·g·dt.
	const float Expected = Ball->Sphere->GetMass() * 980.f * Frame;
	EXPECT_NEAR(Ball->LastNormalImpulse.Z, Expected, Expected * 0.1f);
	EXPECT_NEAR(Ball->LastNormalImpulse.X, 0.f, Expected * 0.01f);
}

TEST_F(PhysicsBodyTest, VelocityCallsChangeOnlySimulatingBodies)
{
	struct FCase
	{
		const char* Name;
		// Takes any primitive, so the same call can run on a simulating ball and on one that does
		// not simulate.
		TFunction<void(UPrimitiveComponent*)> Apply;
		FVector ExpectedVelocity;
	};
	// The ball weighs m; an impulse J changes its velocity by J / m, unless given as a velocity change.
	const FCase Cases[] = {
		{ "set", [](UPrimitiveComponent* C) { C->SetPhysicsLinearVelocity(FVector(100.f, 0.f, 0.f)); }, FVector(100.f, 0.f, 0.f) },
		{ "add", [](UPrimitiveComponent* C) { C->SetPhysicsLinearVelocity(FVector(100.f, 0.f, 0.f)); C->SetPhysicsLinearVelocity(FVector(0.f, 50.f, 0.f), true); }, FVector(100.f, 50.f, 0.f) },
		{ "impulse", [](UPrimitiveComponent* C) { C->AddImpulse(FVector(0.f, 0.f, 10.f) * C->GetMass()); }, FVector(0.f, 0.f, 10.f) },
		{ "velocity change", [](UPrimitiveComponent* C) { C->AddImpulse(FVector(0.f, 0.f, 10.f), NAME_None, true); }, FVector(0.f, 0.f, 10.f) },
	};
	for (const FCase& Case : Cases)
	{
		ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 500.f));
		Ball->Sphere->SetEnableGravity(false);
		Case.Apply(Ball->Sphere);
		// Read without a tick in between: the calls have to show in the velocity at once. For the
		// impulse case J = 10 · m, so J / m is 10 cm/s whatever the ball weighs.
		EXPECT_TRUE(Ball->GetVelocity().Equals(Case.ExpectedVelocity, 0.01f)) << Case.Name << " " << *Ball->GetVelocity().ToString();

		const FVector Location(0.f, 0.f, 500.f);
		ACollisionSphereActor* Still = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
		Case.Apply(Still->Sphere);
		EXPECT_EQ(Still->Sphere->GetPhysicsLinearVelocity(), FVector::ZeroVector) << Case.Name;
		// Both balls share one spawn point with those of the next case, so they have to go first.
		Ball->Destroy();
		Still->Destroy();
	}

	// The angular kick of an impulse off the centre.
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 500.f));
	Ball->Sphere->SetEnableGravity(false);
	// The point lies 20 above the centre, at the top of the ball. The torque is r × J = (0, 0, 20)
	// × (0, 100, 0) = (-2000, 0, 0), which is why X alone turns, and negatively.
	Ball->Sphere->AddImpulseAtLocation(FVector(0.f, 100.f, 0.f), FVector(0.f, 0.f, 520.f));
	const FVector Spin = Ball->Sphere->GetPhysicsAngularVelocityInDegrees();
	EXPECT_LT(Spin.X, -1.f) << "pushing +Y above the centre turns about -X";
	EXPECT_NEAR(Spin.Y, 0.f, 1.e-3f);
}

TEST_F(PhysicsBodyTest, SimulatingAnAttachedComponentDetachesItWhereItIs)
{
	const FVector ParentLocation(100.f, 0.f, 200.f);
	ACollisionBoxActor* Parent = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &ParentLocation));
	ACollisionSphereActor* Child = SpawnBall(FVector::ZeroVector);
	// SpawnBall hands out a simulating ball; it has to stop simulating first, as a simulating
	// component does not stay attached.
	Child->Sphere->SetSimulatePhysics(false);
	Child->AttachToComponent(Parent->Box, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	Child->GetRootComponent()->SetRelativeLocation(FVector(0.f, 0.f, 100.f));
	ASSERT_FALSE(Child->Sphere->IsSimulatingPhysics());

	Child->Sphere->SetSimulatePhysics(true);
	EXPECT_TRUE(Child->Sphere->IsSimulatingPhysics());
	EXPECT_EQ(Child->Sphere->GetAttachParent(), nullptr);
	// The parent's (100, 0, 200) plus the relative (0, 0, 100): detaching keeps the world position
	// instead of taking the relative one as a new world position.
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(100.f, 0.f, 300.f), 1.e-3f));

	// Off again: the body stops moving with the step.
	Tick(5);
	Child->Sphere->SetSimulatePhysics(false);
	const FVector Stopped = Child->GetActorLocation();
	Tick(5);
	// Compared exactly: after 5 falling frames the ball had speed, and neither that nor gravity
	// may move it any more.
	EXPECT_EQ(Child->GetActorLocation(), Stopped);
	EXPECT_EQ(Child->GetVelocity(), FVector::ZeroVector);
}

TEST_F(PhysicsBodyTest, ThrownBodyKeepsTheVelocityTheHandleGaveIt)
{
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 500.f));
	Ball->Sphere->SetEnableGravity(false);
	UPhysicsHandleComponent* Handle = NewObject<UPhysicsHandleComponent>(Ball, FName("Handle"));
	// Without softness or interpolation the body has to follow each new target within the step,
	// which the 1 cm tolerance below depends on.
	Handle->bSoftLinearConstraint = false;
	Handle->bSoftAngularConstraint = false;
	Handle->bInterpolateTarget = false;
	Handle->RegisterComponent();

	Handle->GrabComponentAtLocationWithRotation(Ball->Sphere, NAME_None, FVector(0.f, 0.f, 500.f), FRotator::ZeroRotator);
	ASSERT_EQ(Handle->GetGrabbedComponent(), Ball->Sphere);
	// The hand moves at 450 cm/s along X.
	const float Speed = 450.f;
	for (int32 Index = 1; Index <= 30; ++Index)
	{
		// The target is set before each tick and moves 450/90 = 5 cm per frame, 150 cm after 30
		// frames.
		Handle->SetTargetLocationAndRotation(FVector(Speed * Frame * Index, 0.f, 500.f), FRotator::ZeroRotator);
		World->Tick(Frame);
	}
	EXPECT_NEAR(Ball->GetActorLocation().X, Speed * Frame * 30.f, 1.f) << "a hard handle keeps the body on the target";
	Handle->ReleaseComponent();
	EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr);
	EXPECT_NEAR(Ball->GetVelocity().X, Speed, Speed * 0.02f);

	const float ReleasedAt = Ball->GetActorLocation().X;
	// With gravity off nothing should slow the ball: 45 frames are 0.5 s, so it travels 225 cm,
	// give or take 9.
	Tick(45);
	EXPECT_NEAR(Ball->GetActorLocation().X - ReleasedAt, Speed * 0.5f, Speed * 0.02f);

	// Nothing that does not simulate is grabbed.
	const FVector Location(0.f, 500.f, 0.f);
	ACollisionSphereActor* Still = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
	// The handle was emptied above, so null here shows that the grab was refused.
	Handle->GrabComponentAtLocation(Still->Sphere, NAME_None, Location);
	EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr);
}

TEST_F(PhysicsBodyTest, SoftHandleSettlesOnItsTarget)
{
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 500.f));
	Ball->Sphere->SetEnableGravity(false);
	UPhysicsHandleComponent* Handle = NewObject<UPhysicsHandleComponent>(Ball, FName("Handle"));
	Handle->RegisterComponent();
	Handle->GrabComponentAtLocation(Ball->Sphere, NAME_None, FVector(0.f, 0.f, 500.f));
	// The soft constraint keeps its default settings; what counts is where the ball is after 2 s,
	// not the path it takes there.
	Handle->SetTargetLocation(FVector(0.f, 100.f, 500.f));
	Tick(180);
	EXPECT_TRUE(Ball->GetActorLocation().Equals(FVector(0.f, 100.f, 500.f), 0.5f)) << *Ball->GetActorLocation().ToString();
}

TEST_F(PhysicsBodyTest, CollisionSwitchedOffLetsBodiesAndTracesThroughUntilItIsBackInPlace)
{
	ACollisionBoxActor* Floor = SpawnFloor(2000.f, EComponentMobility::Static, UCollisionProfile::BlockAll_ProfileName);
	const FPhysScene* Scene = World->GetPhysicsScene();
	ASSERT_EQ(Scene->GetNumBodies(Floor->Box), 1);
	Floor->SetActorEnableCollision(false);
	// Switching collision off takes the body out of the scene rather than just filtering its
	// contacts.
	EXPECT_EQ(Scene->GetNumBodies(Floor->Box), 0);
	FHitResult Hit;
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), ECC_Visibility));
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 21.f));
	// A third of a second of free fall is about 54 cm, enough to carry the ball from 21 to well
	// below the floor's top at 0.
	Tick(30);
	EXPECT_LT(Ball->GetActorLocation().Z, 0.f) << "nothing to rest on";

	// Switched on again where it stands, twice over: it holds the ball and answers traces as before.
	Ball->SetActorLocation(FVector(0.f, 0.f, 60.f), false, nullptr, ETeleportType::ResetPhysics);
	// The repeated switching must neither add a second body nor lose the only one, hence the count
	// of exactly 1 below.
	Floor->SetActorEnableCollision(true);
	Floor->SetActorEnableCollision(false);
	Floor->SetActorEnableCollision(true);
	EXPECT_EQ(Scene->GetNumBodies(Floor->Box), 1);
	Tick(180);
	EXPECT_NEAR(Ball->GetActorLocation().Z, 20.f, 1.f);
	// Traced at X = 300, clear of the ball resting at X = 0, so that the floor is what gets hit.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(300.f, 0.f, 100.f), FVector(300.f, 0.f, -100.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), Floor);
}

TEST_F(PhysicsBodyTest, BodyFallingBelowKillZIsDestroyed)
{
	World->GetWorldSettings()->KillZ = -500.f;
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 0.f));
	const FVector Location(300.f, 0.f, -1000.f);
	AActor* StillBelow = World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location);
	// After 20 frames the ball has fallen only about 24 cm. Reaching -500 takes about 1.01 s or 91
	// frames, which the 110 frames in total exceed.
	Tick(20);
	EXPECT_FALSE(Ball->IsPendingKill());
	Tick(90);
	EXPECT_TRUE(Ball->IsPendingKill());
	EXPECT_FALSE(StillBelow->IsPendingKill()) << "only moving actors are checked";
}

TEST_F(PhysicsBodyTest, SteppingTheSameSceneTwiceGivesTheSameState)
{
	// Builds a separate world per call, so that the two runs share no bodies. SpawnBall is of no
	// use here, since it spawns into the fixture's world.
	auto Run = [](uint32 Seed) {
		FBareWorld Run({ .MapName = TEXT("PhysicsDeterminismMap"), .Seed = Seed });
		Run.SpawnFloor(1000.f, EComponentMobility::Static);
		TArray<ACollisionSphereActor*> Balls;
		for (int32 Index = 0; Index < 40; ++Index)
		{
			// Two layers of 5 by 4 balls, with Y shifted by 0, 3 or 6 to break the symmetry. Index
			// 27 lands at (60, 30, 85). Some start overlapping: 1 and 6 share X = 30 and are 27
			// apart in Y, less than the diameter of 28.
			const FVector Location(float(Index % 5) * 30.f, float(Index / 5 % 4) * 30.f + (Index % 3) * 3.f, 40.f + float(Index / 20) * 45.f);
			ACollisionSphereActor* Ball = Cast<ACollisionSphereActor>(Run->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
			Ball->Sphere->SetSphereRadius(14.f);
			Ball->Sphere->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
			Ball->Sphere->SetSimulatePhysics(true);
			Ball->Sphere->SetPhysicsLinearVelocity(FVector(float(Index % 7) * 10.f, -float(Index % 4) * 12.f, 0.f));
			Balls.Add(Ball);
		}
		Run.Tick(240);
		TArray<FVector> Positions;
		for (const ACollisionSphereActor* Ball : Balls)
		{
			Positions.Add(Ball->GetActorLocation());
		}
		// The hash covers the scene's state as a whole; the positions show which ball differs when
		// it does not match.
		return std::make_pair(Run->GetPhysicsScene()->HashState(), Positions);
	};
	const auto First = Run(3);
	const auto Second = Run(3);
	// Equality is exact here and for the positions, with no tolerance: a tiny difference in one
	// step could grow through later contacts.
	EXPECT_EQ(First.first, Second.first);
	// An assert, because the loop indexes both arrays by the length of the first.
	ASSERT_EQ(First.second.Num(), Second.second.Num());
	for (int32 Index = 0; Index < First.second.Num(); ++Index)
	{
		EXPECT_EQ(First.second[Index], Second.second[Index]) << Index;
	}
	// The balls collided with each other on the way: the scene did not just fall apart evenly.
	EXPECT_NE(First.second[0].Z, First.second[39].Z);
	// Run set up worlds of its own, so the fixture's is made the current one again before the test
	// ends.
	World->MakeCurrent();
}
