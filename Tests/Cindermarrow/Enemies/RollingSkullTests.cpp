// The rolling skull: its physics body and rolling movement, the turns to face the target and to stand upright, the
// leap, the explosion on contact or at the end of its life time, and the two physics-driven movement components.

#include "Components/CapsuleComponent.h"
#include "ContentModule.h"
#include "Core/Characters/DashingCharMovementComponent.h"
#include "Core/Characters/RollingCharMovementComponent.h"
#include "Core/Characters/RollingSkull.h"
#include "DamageTestTypes.h"
#include "MovementTestTypes.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"

#include "EnemyKindTest.h"

namespace
{
	// The tests get a skull in one of two ways, and the choice matters. TakeSkull goes through the
	// pool, so the skull can be returned, removed and taken again, which the tests about lives and
	// contacts need. SpawnSkull and a bare Spawn give a lone skull whose functions are called
	// directly and whose results are read straight away, mostly without a tick, so gravity and the
	// behavior tree have no part in the numbers. The movement component tests at the end use no
	// skull at all: they feed move requests to components made on their own and read what a
	// recording body was told.
	class RollingSkullTest : public FEnemyKindTest
	{
	protected:
		/** A skull out of its pool, running the test tree, with the player as its target. */
		ARollingSkull* TakeSkull() { return TakeKind<ARollingSkull>(); }

		/** A skull spawned on its own, aimed at a target point; physics off so that it stays where it is put. */
		ARollingSkull* SpawnSkull(const FVector& Location, const FRotator& Rotation, const FVector& TargetLocation)
		{
			ARollingSkull* Skull = Spawn<ARollingSkull>(Location, Rotation);
			Skull->GetCapsuleComponent()->SetSimulatePhysics(false);
			Skull->TrackingReference = Spawn<ATargetPoint>(TargetLocation);
			return Skull;
		}

		static float Elevation(const FVector& V)
		{
			// The flat length is never negative, so the result stays between -90 and 90 degrees
			// whatever the heading. For example (3, 0, 4) gives Atan2(4, 3), about 53.13 degrees,
			// and a zero vector gives 0.
			return FMath::RadiansToDegrees(FMath::Atan2(V.Z, FVector(V.X, V.Y, 0.f).Size()));
		}
	};

	using MovementComponentTest = FEnemyTest;
}

TEST_F(RollingSkullTest, IsARollingPhysicsBodyWithoutHeadSphereOrFists)
{
	const ARollingSkull* Skull = Spawn<ARollingSkull>(FVector(0.f, 0.f, 200.f));
	const URollingCharMovementComponent* Movement = Cast<URollingCharMovementComponent>(Skull->GetCharacterMovement());
	ASSERT_NE(Movement, nullptr);
	UCapsuleComponent* Capsule = Skull->GetCapsuleComponent();
	// The rolling push goes to MovedPrimitive and is left out when that is null, so this link is
	// what makes the skull roll.
	EXPECT_EQ(Movement->MovedPrimitive, Capsule);
	EXPECT_FLOAT_EQ(Movement->RollTorque, 180.f);

	EXPECT_EQ(Skull->HeadshotComponent, nullptr);
	EXPECT_EQ(Skull->RPunch, nullptr);
	EXPECT_EQ(Skull->LPunch, nullptr);
	TArray<UActorComponent*> Components;
	Skull->GetComponents(Components);
	// Null pointers alone would not prove that the parts are gone, since a component can exist
	// without its member pointing to it. The names of all the owned components are therefore
	// checked too.
	for (const UActorComponent* Component : Components)
	{
		for (const TCHAR* Gone : { TEXT("Headshot"), TEXT("RPunch"), TEXT("LPunch") })
		{
			EXPECT_NE(Component->GetFName(), FName(Gone));
		}
	}

	EXPECT_TRUE(Capsule->IsSimulatingPhysics());
	EXPECT_FLOAT_EQ(Capsule->GetAngularDamping(), 0.1f);
	EXPECT_FLOAT_EQ(Capsule->GetLinearDamping(), 0.1f);
	EXPECT_FLOAT_EQ(Capsule->GetMassScale(), 3.5f);
	EXPECT_FLOAT_EQ(Capsule->BodyInstance.MaxAngularVelocity, 800.f);
	EXPECT_EQ(Capsule->BodyInstance.DOFMode, EDOFMode::XYPlane) << "recorded; the leaps still rise";
}

TEST_F(RollingSkullTest, LeapsSteeplyAtATargetAheadAndFlatterWithSpreadAtOneBehind)
{
	struct FCase
	{
		const char* Name;
		FVector Target;
		float Dispersion;
		float Speed;
		float Elevation;
		float Tolerance;
	};
	// The elevations are 1.25 and 0.75 radians in degrees. The skull looks along +X, so the second
	// target lies about 98.5 degrees off its nose and still counts as ahead. Both cases ahead have
	// a spread of 0.18 but keep the tight tolerance, which shows that the spread is left out
	// there; only the last case gets room for it.
	const FCase Cases[] = {
		{"ahead", FVector(1000.f, 0.f, 0.f), 0.18f, 1300.f, 71.6197f, 0.01f},
		{"ahead and to the side, within 98.9 degrees", FVector(-150.f, 1000.f, 0.f), 0.18f, 1300.f, 71.6197f, 0.01f},
		{"behind, no spread", FVector(-1000.f, 0.f, 0.f), 0.f, 1000.f, 42.9718f, 0.01f},
		{"behind, spread", FVector(-1000.f, 0.f, 0.f), 0.18f, 1000.f, 42.9718f, 12.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Skull and target are raised by the same 500, so Case.Target is exactly the offset from
		// one to the other and has no height difference.
		ARollingSkull* Skull = SpawnSkull(FVector(0.f, 0.f, 500.f), FRotator::ZeroRotator, Case.Target + FVector(0.f, 0.f, 500.f));
		Skull->DispersionRatio = Case.Dispersion;
		Skull->KamikazeAttack();
		UCapsuleComponent* Capsule = Skull->GetCapsuleComponent();
		// SpawnSkull switched the physics off, so it is the leap itself that has to switch them on
		// again.
		EXPECT_TRUE(Capsule->IsSimulatingPhysics());
		// Read before any tick, so this is the launch velocity, not yet bent by gravity or
		// damping.
		const FVector Velocity = Capsule->GetPhysicsLinearVelocity();
		EXPECT_NEAR(Velocity.Size(), Case.Speed, 0.05f);
		EXPECT_NEAR(Elevation(Velocity), Case.Elevation, Case.Tolerance);
		const FVector Flat = FVector(Velocity.X, Velocity.Y, 0.f).GetSafeNormal();
		// The dot product of two unit vectors is the cosine of the angle between them: 0.9999
		// allows about 0.8 degrees, 0.9 about 26. The wide limit applies only where there is
		// spread and the slower leap at a target behind; the speed test tells 1000 from 1300.
		EXPECT_GT(Flat | Case.Target.GetSafeNormal(), Case.Dispersion > 0.f && Case.Speed < 1100.f ? 0.9f : 0.9999f);
	}
}

TEST_F(RollingSkullTest, ALeapFromTheContentsLeapingDistanceComesDownOnAStandingPlayer)
{
	// The leap's slope and speed are fixed, so it carries about as far on flat ground whatever the distance: content's
	// leaping distance must be one from which it comes down on the player, not one from which it passes overhead.
	FString Error;
	ASSERT_TRUE(FContentModule::Startup(FString(CM_PROJECT_DIR), Error)) << *Error;
	const UClass* ContentSkull = StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("/Game/Blueprints/BP_RollingSkull"), &Error);
	ASSERT_NE(ContentSkull, nullptr) << *Error;
	// Read from the class defaults of the content blueprint, so a change of the distance in
	// content is tested here without touching the code.
	const float LeapingDistance = ContentSkull->GetDefaultObject<ARollingSkull>()->MeleeDistance;

	struct FCase
	{
		const char* Name;
		float Distance;
		bool bHits;
	};
	// The range service looks twice a second, so a rolling skull may leap a little inside the distance.
	const FCase Cases[] = {
		{"at the leaping distance", LeapingDistance, true},
		{"a little inside it", LeapingDistance - 60.f, true},
		{"from 3 m: overhead", 300.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		SpawnFloor(3000.f);
		Player->SetActorLocation(FVector::ZeroVector);
		ARollingSkull* Skull = TakeSkull();
		ASSERT_NE(Skull, nullptr);
		Skull->Damage = 30.f;
		Skull->ExplosionRadius = 250.f;
		// Upright on the floor, facing the player, as far from its tracking point as the range service measures.
		const FVector Tracked = Player->TrackingPoint->GetActorLocation();
		// Half the capsule's height above the floor puts its lower end on the floor, which
		// SpawnFloor is taken to lay at height 0.
		const float Lift = Skull->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
		// Case.Distance is the straight line from the skull's centre to the tracking point, so the
		// flat part comes from Pythagoras. With a height difference of 80, a distance of 300
		// leaves a flat 289.1. The distance must not be smaller than the height difference, or
		// there is no root to take.
		const float Flat = FMath::Sqrt(FMath::Square(Case.Distance) - FMath::Square(Tracked.Z - Lift));
		Skull->SetActorLocationAndRotation(FVector(Tracked.X - Flat, Tracked.Y, Lift), FRotator::ZeroRotator);
		Skull->TrackingReference = Player->TrackingPoint;
		ASSERT_NEAR(FVector::Dist(Skull->GetActorLocation(), Tracked), Case.Distance, 0.5f);

		bool bExploded = false;
		const FString Explodes = Skull->GetName() + " explodes";
		// The whole line is compared, name included, so another actor's explosion does not count.
		// The lambda holds references to locals of this pass and has to be removed before they go
		// out of scope.
		const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&](const FString& Line) { bExploded |= Line == Explodes; });
		Skull->KamikazeAttack();
		const double Start = Now();
		// The time limit ends the pass for a leap that misses, where no explosion is expected to
		// stop the loop.
		while (!bExploded && Now() < Start + 4.0)
		{
			Tick();
		}
		World->OnGameplayEvent.Remove(Listening);
		EXPECT_EQ(bExploded, Case.bHits) << "after " << Now() - Start << " s the skull is at " << *Skull->GetActorLocation().ToString();
	}
}

TEST_F(RollingSkullTest, WithoutATargetTheLeapOnlyGivesTheSkullBackToPhysics)
{
	ARollingSkull* Skull = SpawnSkull(FVector(0.f, 0.f, 500.f), FRotator::ZeroRotator, FVector::ZeroVector);
	// SpawnSkull always sets a target, so it is taken away again here.
	Skull->TrackingReference = nullptr;
	Skull->KamikazeAttack();
	EXPECT_TRUE(Skull->GetCapsuleComponent()->IsSimulatingPhysics());
	// Physics are on, but no launch velocity was given, and without a tick gravity has not added
	// one either.
	EXPECT_EQ(Skull->GetCapsuleComponent()->GetPhysicsLinearVelocity(), FVector::ZeroVector);
	EXPECT_FALSE(Skull->FacePlayer());
}

TEST_F(RollingSkullTest, FacesItsTargetLookingSlightlyUpward)
{
	// The aim rises by a constant 120, not by the height difference.
	ARollingSkull* Skull = SpawnSkull(FVector(0.f, 0.f, 100.f), FRotator::ZeroRotator, FVector(0.f, 1000.f, 900.f));
	ASSERT_TRUE(Skull->FacePlayer());
	// The flat distance is 1000, so a rise of 120 is a slope of 0.12, about 6.84 degrees. Aiming
	// at the real height, 800 above the skull, would give about 38.7.
	EXPECT_NEAR(Skull->TargetRotation.Pitch, FMath::RadiansToDegrees(FMath::Atan(0.12f)), 1.e-3f);
	EXPECT_NEAR(Skull->TargetRotation.Yaw, 90.f, 1.e-3f);
	EXPECT_FLOAT_EQ(Skull->TargetRotation.Roll, 0.f);
	EXPECT_TRUE(Skull->AimDirection.Equals(FVector(0.f, 1000.f, 120.f).GetSafeNormal(), 1.e-5f));
}

TEST_F(RollingSkullTest, MatchRotationTurnsAtMostDeltaTimesSpeedPerAxisAndReportsArrival)
{
	ARollingSkull* Skull = SpawnSkull(FVector(0.f, 0.f, 500.f), FRotator::ZeroRotator, FVector::ZeroVector);
	Skull->TargetRotation = FRotator(10.f, 150.f, 0.f);
	const FVector Start = Skull->GetActorLocation();

	// A zero step changes nothing but still rattles.
	EXPECT_FALSE(Skull->MatchRotation(0.f));
	EXPECT_TRUE(Skull->GetActorRotation().Equals(FRotator::ZeroRotator, 1.e-4f));

	// Steps of 0.5 s turn by up to 60 degrees, a rate of 120 per second. Yaw goes 60, 120 and then
	// only the 30 that are left, without overshooting. Pitch needs just 10 and is there after the
	// first step, yet arrival is reported only when every axis has arrived.
	const float ExpectedYaw[] = { 60.f, 120.f, 150.f };
	for (int32 Step = 0; Step < 3; ++Step)
	{
		SCOPED_TRACE(Step);
		const bool bArrived = Skull->MatchRotation(0.5f);
		EXPECT_EQ(bArrived, Step == 2);
		EXPECT_NEAR(Skull->GetActorRotation().Yaw, ExpectedYaw[Step], 1.e-3f);
		EXPECT_NEAR(Skull->GetActorRotation().Pitch, 10.f, 1.e-3f);
	}
	const FVector Moved = Skull->GetActorLocation() - Start;
	EXPECT_LE(FMath::Abs(Moved.X), 4.f) << "four rattles of at most one unit";
	EXPECT_LE(FMath::Abs(Moved.Y), 4.f);
	EXPECT_FLOAT_EQ(Moved.Z, 0.f);
	EXPECT_TRUE(Skull->MatchRotation(0.5f)) << "stays arrived";

	// The shortest way round, and at once without a rate.
	Skull->TargetRotation = FRotator(0.f, -170.f, 0.f);
	// From 150 to -170 is 40 degrees upward through 180 but 320 the other way. A step of 0.1 s
	// allows 12, so yaw must reach 162; turning the long way would give 138.
	EXPECT_FALSE(Skull->MatchRotation(0.1f));
	EXPECT_NEAR(FRotator::NormalizeAxis(Skull->GetActorRotation().Yaw), 162.f, 1.e-3f);
	// 28 degrees are still to go, more than the 12 of a normal step, so arriving now shows that a
	// speed of 0 means a jump and not a standstill.
	Skull->StraightenSpeed = 0.f;
	EXPECT_TRUE(Skull->MatchRotation(0.1f));
}

TEST_F(RollingSkullTest, MatchRotationStopsTheSpin)
{
	// A bare Spawn leaves the physics running, since a body that SpawnSkull has frozen would have
	// no spin to stop.
	ARollingSkull* Skull = Spawn<ARollingSkull>(FVector(0.f, 0.f, 500.f));
	UCapsuleComponent* Capsule = Skull->GetCapsuleComponent();
	Capsule->SetAllPhysicsAngularVelocityInDegrees(FVector(0.f, 0.f, 300.f));
	Skull->MatchRotation(0.1f);
	EXPECT_TRUE(Capsule->GetPhysicsAngularVelocityInDegrees().IsNearlyZero(1.e-3f));
}

TEST_F(RollingSkullTest, StraighteningStopsThePhysicsAndAimsUprightWithTheSameHeading)
{
	struct FCase
	{
		const char* Name;
		FRotator Lying;
		bool bSameYaw;
	};
	// Tilted both ways, the turn that stands the skull up swings its heading a little.
	const FCase Cases[] = {
		{"upright", FRotator(0.f, 30.f, 0.f), true},
		{"on its side", FRotator(0.f, 30.f, 90.f), true},
		{"nose up", FRotator(40.f, 30.f, 0.f), true},
		{"nose down and rolled", FRotator(-50.f, 30.f, 20.f), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ARollingSkull* Skull = Spawn<ARollingSkull>(FVector(0.f, 0.f, 500.f), Case.Lying);
		// Only TargetRotation is set here; the turn itself is made by later MatchRotation calls,
		// so the test checks the aim and not the skull's present rotation.
		Skull->StraightenSkull();
		EXPECT_FALSE(Skull->GetCapsuleComponent()->IsSimulatingPhysics());
		EXPECT_NEAR(Skull->TargetRotation.Pitch, 0.f, 1.e-3f);
		EXPECT_NEAR(Skull->TargetRotation.Roll, 0.f, 1.e-3f);
		if (Case.bSameYaw)
		{
			EXPECT_NEAR(Skull->TargetRotation.Yaw, 30.f, 1.e-3f);
		}
	}
}

TEST_F(RollingSkullTest, TouchingThePlayerOrTheAltarExplodesOnceAndRemovesTheSkull)
{
	for (const bool bAltar : { false, true })
	{
		SCOPED_TRACE(bAltar ? "altar" : "player");
		ResetWorld();
		ARollingSkull* Skull = TakeSkull();
		ASSERT_NE(Skull, nullptr);
		Skull->Damage = 50.f;
		Skull->ExplosionRadius = 400.f;
		// The skull stands far from the player and the altar, so its blast of radius 400 reaches
		// the bystander 100 away and neither of them. The contact is reported by calling the
		// handlers directly, so nothing has to touch.
		Skull->SetActorLocation(FVector(2000.f, 0.f, 100.f));
		Skull->GetCapsuleComponent()->SetSimulatePhysics(false);
		ADamageTestActor* Bystander = Spawn<ADamageTestActor>(FVector(2100.f, 0.f, 100.f));
		AActor* Touched = bAltar ? static_cast<AActor*>(Spawn<AFinalDefenseAltar>(FVector(-3000.f, 0.f, 0.f))) : Player;
		UCapsuleComponent* Capsule = Skull->GetCapsuleComponent();

		Skull->OnHit(Capsule, Touched, nullptr, FVector::ZeroVector, FHitResult());
		Skull->OnHit(Capsule, Touched, nullptr, FVector::ZeroVector, FHitResult());
		// Hits and overlaps share one guard: after the first hit, neither a second hit nor an
		// overlap may explode again. The damage lands inside the call, so it can be counted before
		// the tick.
		Skull->OnOverlap(Capsule, Touched, nullptr, 0, false, FHitResult());
		EXPECT_EQ(Bystander->TakeDamageCount, 1) << "one blast per life";
		EXPECT_TRUE(Skull->IsEnabled()) << "the removal waits for the next tick";
		Tick();
		EXPECT_FALSE(Skull->IsEnabled());

		// The next life may explode again.
		ARollingSkull* Again = Take<ARollingSkull>();
		// The same actor must come back, or the test would not show that the guard is cleared
		// between lives.
		ASSERT_EQ(Again, Skull);
		Again->SetActorLocation(FVector(2000.f, 0.f, 100.f));
		Again->OnHit(Capsule, Touched, nullptr, FVector::ZeroVector, FHitResult());
		EXPECT_EQ(Bystander->TakeDamageCount, 2);
	}
}

TEST_F(RollingSkullTest, OtherContactsDoNotExplode)
{
	ARollingSkull* Skull = TakeSkull();
	ASSERT_NE(Skull, nullptr);
	Skull->Damage = 50.f;
	Skull->ExplosionRadius = 400.f;
	// At 50 units the bystander is well inside the radius of 400, so a wrong explosion would show
	// in its count.
	ADamageTestActor* Bystander = Spawn<ADamageTestActor>(Skull->GetActorLocation() + FVector(50.f, 0.f, 0.f));
	Skull->OnHit(Skull->GetCapsuleComponent(), Bystander, nullptr, FVector::ZeroVector, FHitResult());
	// A hit can come without an actor, and the handler has to cope with null.
	Skull->OnHit(Skull->GetCapsuleComponent(), nullptr, nullptr, FVector::ZeroVector, FHitResult());
	// Removal is deferred by a tick, so IsEnabled says nothing about a wrong explosion until one
	// has passed.
	Tick();
	EXPECT_EQ(Bystander->TakeDamageCount, 0);
	EXPECT_TRUE(Skull->IsEnabled());
}

TEST_F(RollingSkullTest, AHarmlessExplosionStillRemovesTheSkull)
{
	ARollingSkull* Skull = TakeSkull();
	ASSERT_NE(Skull, nullptr);
	Skull->Explode();
	Tick();
	EXPECT_FALSE(Skull->IsEnabled());
}

TEST_F(RollingSkullTest, TheLifeTimeExplodesTheSkullAndEndsWithItsLife)
{
	ARollingSkull* Skull = TakeSkull();
	ASSERT_NE(Skull, nullptr);
	Skull->SkullDuration = 1.f; // read at the next life
	APoolManager::ReturnToPool(Skull);
	ASSERT_EQ(Take<ARollingSkull>(), Skull);
	const double Start = Now();
	TickFor(0.5);
	ASSERT_TRUE(Skull->IsEnabled());

	// Returned early and taken again: the old life's timer must not cut the new life short.
	APoolManager::ReturnToPool(Skull);
	ASSERT_EQ(Take<ARollingSkull>(), Skull);
	// The first timer was due at 1.0 s after Start and the second at 1.5. This runs to about 1.4,
	// past the old one and short of the new one.
	TickFor(0.9);
	EXPECT_TRUE(Skull->IsEnabled()) << "exploded by the previous life's timer";
	while (Skull->IsEnabled() && Now() < Start + 5.0)
	{
		Tick();
	}
	EXPECT_NEAR(Now() - Start, 1.5, 0.05) << "one SkullDuration after the second take, then one tick";

	// No life time at all: the skull explodes on the next tick.
	Skull->SkullDuration = 0.f;
	ASSERT_EQ(Take<ARollingSkull>(), Skull);
	// More than one tick is needed: one for the explosion and a further one for the deferred
	// removal.
	Tick(3);
	EXPECT_FALSE(Skull->IsEnabled());
}

TEST_F(MovementComponentTest, RollingPushesTheBodyAlongTheRequestAfterTheCharacterHandling)
{
	struct FCase
	{
		const char* Name;
		FVector Request;
		FVector Force;
	};
	// The request gives only the direction and RollTorque the strength. The diagonal (30, 40) has
	// length 50, so its direction (0.6, 0.8) times 180 gives (108, 144); the length of 300 in the
	// first case makes no difference.
	const FCase Cases[] = {
		{"a request along X", FVector(300.f, 0.f, 0.f), FVector(180.f, 0.f, 0.f)},
		{"a unit request", FVector(0.f, 1.f, 0.f), FVector(0.f, 180.f, 0.f)},
		{"a diagonal", FVector(30.f, 40.f, 0.f), FVector(108.f, 144.f, 0.f)},
		{"no motion", FVector::ZeroVector, FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		URollingCharMovementComponent* Movement = NewObject<URollingCharMovementComponent>(GetTransientPackage());
		UMoveRecordingSphereComponent* Body = NewObject<UMoveRecordingSphereComponent>(GetTransientPackage());
		Movement->MovedPrimitive = Body;
		Movement->HandleDirectMoveRequest(Case.Request, false);
		EXPECT_TRUE(Movement->HasRequestedVelocity());
		EXPECT_EQ(Movement->GetRequestedVelocity(), Case.Request);
		EXPECT_TRUE(Body->bSimulating) << "the push switches physics back on";
		// A zero request also reaches the body, as one force of zero, so the count is 1 in each
		// case.
		ASSERT_EQ(Body->Forces.Num(), 1);
		EXPECT_TRUE(Body->Forces[0].Equals(Case.Force, 1.e-3f));
		// Not flagged as an acceleration change, so the body's mass counts and a heavier body
		// speeds up less.
		EXPECT_EQ(Body->AccelChanges[0], 0);
	}

	// Without a body only the character handling runs; path following may always stop.
	URollingCharMovementComponent* Bodiless = NewObject<URollingCharMovementComponent>(GetTransientPackage());
	Bodiless->HandleDirectMoveRequest(FVector(300.f, 0.f, 0.f), true);
	EXPECT_TRUE(Bodiless->HasRequestedVelocity());
	// The engine's own character movement refuses to stop path following while falling, so this is
	// the mode that shows the difference.
	Bodiless->SetMovementMode(MOVE_Falling);
	EXPECT_TRUE(Bodiless->CanStopPathFollowing());
}

TEST_F(MovementComponentTest, DashingSetsTheBodyVelocityUnlessFallingOrBodiless)
{
	UDashingCharMovementComponent* Movement = NewObject<UDashingCharMovementComponent>(GetTransientPackage());
	UMoveRecordingSphereComponent* Body = NewObject<UMoveRecordingSphereComponent>(GetTransientPackage());

	Movement->HandleDirectMoveRequest(FVector(0.f, -500.f, 0.f), false);
	EXPECT_FALSE(Movement->HasRequestedVelocity()) << "no body: the request is ignored";

	Movement->MovedPrimitive = Body;
	Movement->HandleDirectMoveRequest(FVector(0.f, -500.f, 0.f), false);
	ASSERT_EQ(Body->Velocities.Num(), 1);
	// The request of 500 reaches the body as 100 in the same direction.
	EXPECT_TRUE(Body->Velocities[0].Equals(FVector(0.f, -100.f, 0.f), 1.e-4f));
	// The velocity replaces the old one and is not added to it, so repeated requests do not build
	// up speed.
	EXPECT_EQ(Body->VelocityAdded[0], 0);
	EXPECT_FALSE(Movement->HasRequestedVelocity()) << "the walking handling is skipped";

	Movement->SetMovementMode(MOVE_Falling);
	Movement->HandleDirectMoveRequest(FVector(0.f, -500.f, 0.f), false);
	// Still the one entry from before: the request made while falling never reached the body.
	EXPECT_EQ(Body->Velocities.Num(), 1);
}
