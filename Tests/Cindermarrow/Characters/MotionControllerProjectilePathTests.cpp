// The teleport arc: when the stick activates it, how it warms up and draws its path, where its destination lands
// (on the navigation mesh, on a rotation marker, or nowhere), the facing the stick chooses, and what a release does.

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationSystem.h"
#include "CindermarrowGameModeBase.h"
#include "Components/BrushComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "PlayerTest.h"

namespace
{
	/** Top of the floor; below the origin, so that a projection of the origin would not read as a failure. */
	constexpr float FloorTop = -20.f;
	/** Where the hand holds the arc: pointing 30 degrees up it lands about nine metres ahead. */
	const FVector HandLocation(0.f, 0.f, 150.f);
	const FRotator AimAcross(30.f, 0.f, 0.f);
	const FRotator AimAtTheSky(90.f, 0.f, 0.f);
	/** Frames until the default 0.33 s warm-up is over, with one to spare. */
	constexpr int32 FramesToReady = 31;

	/** A static floor, navigation built over it if asked, the player, a hand and a teleport arc driven by hand. */
	class FArcScene
	{
	public:
		explicit FArcScene(bool bNavigation = true, const FRotator& HeadRotation = FRotator::ZeroRotator)
			: Level(HeadSession(ConnectedHeadset(), FVector(0.f, 0.f, 170.f), HeadRotation), FName("Graveyard"), UCindermarrowGameInstance::StaticClass(), ACindermarrowGameModeBase::StaticClass())
		{
			// The steps build on one another: the floor and the bounds have to exist before
			// navigation is built over them, and the pawn has to exist before NewArc hands it to
			// the arc.
			UWorld* World = Level.World();
			SpawnStaticFloor(World, FloorTop);
			if (bNavigation)
			{
				ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
				// Reaches past the landing point about nine metres ahead and takes in the floor
				// top at -20, so a valid landing lies on the mesh.
				Bounds->GetBrushComponent()->BrushExtent = FVector(1500.f, 1500.f, 300.f);
				UNavigationSystem::InitializeForWorld(World);
			}
			// The pawn stands at X -400, behind a hand at X 0 that points along +X, so its body is
			// out of the arc's way.
			Pawn = Level.SpawnPawnAt(FVector(-400.f, 0.f, 0.f));
			Hand = World->SpawnActor<ACharacterTestHand>(ACharacterTestHand::StaticClass(), HandLocation, AimAcross);
			Arc = NewArc();
			// The listener's grab counter serves as the release counter that Teleports reads. Only
			// this arc is bound to it, so releases of arcs made later through NewArc are not
			// counted.
			Releases = NewObject<UPickupTestListener>(World);
			Arc->ProjectilePathEvent.AddDynamic(Releases, &UPickupTestListener::OnGrab);
			Level.Tick();
		}

		AMotionControllerProjectilePath* NewArc() const
		{
			AMotionControllerProjectilePath* NewOne = Level.World()->SpawnActor<AMotionControllerProjectilePath>(AMotionControllerProjectilePath::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			// Set once the actor is spawned and before the caller can feed it a stick through
			// HandleEvents.
			NewOne->MotionControllerPawn = Pawn;
			// Looping effects, so that whether they run shows whether the arc switched them on.
			UParticleSystem* Effect = NewObject<UParticleSystem>();
			Effect->bLooping = true;
			NewOne->DestinationCylinderParticles->SetTemplate(Effect);
			NewOne->ArrowIndicatorParticles->SetTemplate(Effect);
			return NewOne;
		}

		/** Holds the stick for the frames, feeding the arc before each frame as the pawn does. */
		void Hold(float Up, float Right, int32 Frames, AMotionControllerProjectilePath* Which = nullptr)
		{
			// The stick is fed first, so the frame that follows already works with it. The hand is
			// passed again on every frame, which lets a test turn it between two calls and see the
			// effect after one more frame.
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				(Which ? Which : Arc)->HandleEvents(Hand, Up, Right);
				Level.Tick();
			}
		}
		// Feeds a centred stick with the hand that drives the arc, and does not tick. Checks right
		// after it see only what HandleEvents did by itself; whatever the arc's next update does
		// needs a further Tick.
		void Release() { Arc->HandleEvents(Arc->UserMotionController, 0.f, 0.f); }
		/** How often the arc raised its release event. */
		int32 Teleports() const { return Releases->Grabs; }

		int32 VisibleSegments() const
		{
			int32 Count = 0;
			// Goes through the whole pool and not just as far as the current path, so a segment
			// left showing from a longer path would be counted too.
			for (const USplineMeshComponent* Segment : Arc->SplineMeshes)
			{
				Count += Segment->IsVisible() ? 1 : 0;
			}
			return Count;
		}

		// Declared first, so it is built before the rest and destroyed last. The pointers below
		// refer to objects in its world and are good only while it lives.
		FPlayerLevel Level;
		AMotionControllerPawn* Pawn = nullptr;
		ACharacterTestHand* Hand = nullptr;
		AMotionControllerProjectilePath* Arc = nullptr;
		UPickupTestListener* Releases = nullptr;
	};

	/** A stick deflection of 0.95 toward the yaw (0 is the capsule's forward, 90 its right). */
	void StickToward(float Yaw, float& OutUp, float& OutRight)
	{
		// The squared deflection is 0.95 * 0.95 = 0.9025 at any yaw, above the 0.7 needed to
		// activate. A yaw of 90 gives Up 0 and Right 0.95.
		OutUp = 0.95f * FMath::Cos(FMath::DegreesToRadians(Yaw));
		OutRight = 0.95f * FMath::Sin(FMath::DegreesToRadians(Yaw));
	}
}

TEST(MotionControllerProjectilePathTests, BeginPlayHidesTheDestinationAndEveryPathSegmentUntilTheFirstActivation)
{
	FArcScene Scene;
	AMotionControllerProjectilePath* Arc = Scene.Arc;
	EXPECT_FALSE(Arc->bIsActive);
	EXPECT_FALSE(Arc->DestinationCylinder->IsVisible());
	EXPECT_FALSE(Arc->ArrowIndicator->IsVisible()) << "hidden with its parent";
	EXPECT_FALSE(Arc->ValidArcEndPoint->IsVisible());
	EXPECT_FALSE(Arc->InvalidArcEndPoint->IsVisible());
	// The pool has its full size before the first activation. The path test indexes into it by
	// spline point, so a path of N points needs N - 1 of these.
	ASSERT_EQ(Arc->SplineMeshes.Num(), 50);
	EXPECT_EQ(Scene.VisibleSegments(), 0);
	for (const USplineMeshComponent* Segment : Arc->SplineMeshes)
	{
		EXPECT_TRUE(Segment->IsRegistered());
		EXPECT_EQ(Segment->GetAttachParent(), nullptr) << "segment ends are world positions";
	}
}

TEST(MotionControllerProjectilePathTests, TheSquaredDeflectionMustExceedTheThresholdAndAHandMustDrive)
{
	struct FCase
	{
		const char* Name;
		bool bHand;
		float Up;
		float Right;
		bool bActivates;
	};
	const FCase Cases[] = {
		{ "0.6, 0.6 squares to 0.72", true, 0.6f, 0.6f, true },
		{ "0.5, 0.5 squares to 0.5", true, 0.5f, 0.5f, false },
		{ "0.8 alone squares to 0.64", true, 0.8f, 0.f, false },
		{ "0.9 alone squares to 0.81", true, 0.f, -0.9f, true },
		{ "no hand", false, 0.9f, 0.f, false },
	};
	FArcScene Scene;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case gets its own arc, so an activation in one case cannot carry over into the
		// next.
		AMotionControllerProjectilePath* Arc = Scene.NewArc();
		// The threshold applies to the squared length, so a single axis has to pass about 0.84. It
		// does not look at the hand: the "no hand" case is over it with 0.81, and only
		// HandleEvents turns it down.
		EXPECT_EQ(Arc->IsOverActivationThreshold(Case.Up, Case.Right), Case.Up * Case.Up + Case.Right * Case.Right > 0.7f);
		Arc->HandleEvents(Case.bHand ? Scene.Hand : nullptr, Case.Up, Case.Right);
		EXPECT_EQ(Arc->bIsActive, Case.bActivates);
		EXPECT_EQ(Arc->UserMotionController, Case.bActivates ? Scene.Hand : nullptr);
		if (Case.bActivates)
		{
			EXPECT_EQ(Arc->GetAttachParentActor(), Scene.Hand) << "follows the hand's mesh";
			// The arc was spawned at the origin and the hand at Z 150, so equal locations show
			// that activation moved the arc.
			EXPECT_TRUE(Arc->GetActorLocation().Equals(Scene.Hand->HandMesh->GetComponentLocation(), 0.01f));
		}
	}
	// A locked arc reports even a full deflection, 1.0 squared, as below the threshold.
	AMotionControllerProjectilePath* Locked = Scene.NewArc();
	Locked->bCanActivate = false;
	Locked->HandleEvents(Scene.Hand, 1.f, 0.f);
	EXPECT_FALSE(Locked->bIsActive);
	EXPECT_FALSE(Locked->IsOverActivationThreshold(1.f, 0.f));
}

TEST(MotionControllerProjectilePathTests, AReleaseTeleportsOnlyOverAReadyDestinationOnTheNavigationMeshThatWasPointedAt)
{
	struct FCase
	{
		const char* Name;
		bool bNavigation;
		bool bTeleportAllowed;
		FRotator Aim;
		int32 FramesHeld;
		bool bValid;
		// Whether an end marker shows at all; bValid then tells which of the two it is. Neither
		// shows during the warm-up or when the path hits nothing.
		bool bEndMarker;
	};
	// FramesToReady is 30 frames of warm-up plus one, so 18 frames end at about 0.2 of the 0.33
	// seconds.
	const FCase Cases[] = {
		{ "across the floor", true, true, AimAcross, FramesToReady, true, true },
		{ "released while warming up", true, true, AimAcross, 18, false, false },
		{ "no navigation", false, true, AimAcross, FramesToReady, false, true },
		{ "teleport forbidden by the game mode", true, false, AimAcross, FramesToReady, false, true },
		// Nothing is hit: the hit location is the origin, above the mesh, and must not become a destination.
		{ "at the sky", true, true, AimAtTheSky, FramesToReady, false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FArcScene Scene(Case.bNavigation);
		if (!Case.bTeleportAllowed)
		{
			// Navigation is still built for this case, so the game mode alone is what makes the
			// destination invalid.
			Scene.Level.Test().GetGameMode<ACindermarrowGameModeBase>()->ForbidTeleport();
		}
		Scene.Hand->SetActorRotation(Case.Aim);
		// Has to be in place before the stick is held, because the pulse comes during Hold. With a
		// fresh scene for each case the count starts at zero.
		Scene.Hand->OnSelectedHapticEffect = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage(), UHapticFeedbackEffect_Base::StaticClass());
		Scene.Hold(0.95f, 0.f, Case.FramesHeld);
		AMotionControllerProjectilePath* Arc = Scene.Arc;
		EXPECT_EQ(Scene.Level.Test().GetPlayerController()->GetHapticCalls().Num(), Case.bValid ? 1 : 0) << "a pulse when the destination became valid";

		EXPECT_EQ(Arc->bIsValidDestination, Case.bValid);
		EXPECT_EQ(Arc->DestinationCylinder->IsVisible(), Case.bValid);
		EXPECT_EQ(Arc->DestinationCylinderParticles->IsRunning(), Case.bValid);
		EXPECT_EQ(Arc->ValidArcEndPoint->IsVisible(), Case.bEndMarker && Case.bValid);
		EXPECT_EQ(Arc->InvalidArcEndPoint->IsVisible(), Case.bEndMarker && !Case.bValid);
		if (Case.bValid)
		{
			const FVector Destination = Arc->DestinationCylinder->GetComponentLocation();
			EXPECT_NEAR(Destination.Z, FloorTop, 0.5f) << "on the floor below the mesh point";
			// The hand is at X 0, so a destination this far out can only come from where the arc
			// landed and not from the origin.
			EXPECT_GT(Destination.X, 800.f) << *Destination.ToString();
			EXPECT_LT(FVector::Dist2D(Destination, Arc->ArcEndPoint->GetComponentLocation()), 60.f) << "near where the path ends";
		}
		// No frame runs between the release and these checks: deactivation, hiding and the event
		// all have to come from HandleEvents itself.
		Scene.Release();
		EXPECT_FALSE(Arc->bIsActive);
		EXPECT_FALSE(Arc->DestinationCylinder->IsVisible());
		EXPECT_EQ(Scene.Teleports(), Case.bValid ? 1 : 0);
	}
}

TEST(MotionControllerProjectilePathTests, ThePathGrowsFromTheHandWhileWarmingUpAndThenDrawsEverySegmentToTheHit)
{
	FArcScene Scene;
	AMotionControllerProjectilePath* Arc = Scene.Arc;
	// Ten of about thirty warm-up frames, so part of the path shows and part does not.
	Scene.Hold(0.95f, 0.f, 10);
	const int32 Points = Arc->ArcSpline->GetNumberOfSplinePoints();
	ASSERT_GT(Points, 10) << "the points of the path and the hit";
	const int32 Early = Scene.VisibleSegments();
	EXPECT_GT(Early, 0);
	// N spline points are joined by N - 1 segments, so fewer than that means the path is still
	// growing.
	EXPECT_LT(Early, Points - 1);
	for (int32 Index = 0; Index < Early; ++Index)
	{
		EXPECT_TRUE(Arc->SplineMeshes[Index]->IsVisible()) << "the shown ones start at the hand: " << Index;
	}
	EXPECT_TRUE(Arc->SplineMeshes[0]->SplineParams.StartPos.Equals(Scene.Hand->HandMesh->GetComponentLocation(), 0.01f));

	Scene.Hold(0.95f, 0.f, FramesToReady - 10);
	ASSERT_EQ(Arc->ArcSpline->GetNumberOfSplinePoints(), Points) << "the hand has not moved";
	EXPECT_EQ(Scene.VisibleSegments(), Points - 1);
	// With, say, 20 points there are 19 segments, at indices 0 to 18, so the last one is at Points
	// - 2.
	const USplineMeshComponent* Last = Arc->SplineMeshes[Points - 2];
	EXPECT_TRUE(Last->SplineParams.EndPos.Equals(Arc->ArcEndPoint->GetComponentLocation(), 0.01f)) << "the last segment ends at the hit";
	EXPECT_NEAR(Last->SplineParams.EndPos.Z, FloorTop, 0.5f);

	// The arc stays active while the hand turns up. The path shrinks to two points, and the single
	// visible segment shows that those of the longer path were hidden again.
	Scene.Hand->SetActorRotation(AimAtTheSky);
	Scene.Hold(0.95f, 0.f, 1);
	EXPECT_EQ(Arc->ArcSpline->GetNumberOfSplinePoints(), 2) << "a short stub straight ahead without a hit";
	EXPECT_EQ(Scene.VisibleSegments(), 1);

	Scene.Release();
	Scene.Level.Tick();
	EXPECT_EQ(Scene.VisibleSegments(), 0) << "the next update after a release clears the path";
}

TEST(MotionControllerProjectilePathTests, TheStickChoosesTheFacingAroundTheCapsuleOrTheControllerRollNudgesIt)
{
	struct FCase
	{
		const char* Name;
		float Up;
		float Right;
		bool bRoll;
		float ExpectedYaw;
	};
	// The head, and so the capsule, looks 30 degrees right.
	const FCase Cases[] = {
		{ "stick up: the capsule's forward", 0.9f, 0.f, false, 30.f },
		{ "stick right: the capsule's right", 0.f, 0.9f, false, 120.f },
		{ "stick down: behind the capsule", -0.9f, 0.f, false, -150.f },
		{ "diagonal", 0.7f, -0.7f, false, -15.f },
		// A 60-degree roll since activation has a quaternion X of 0.5: three degrees at most, so 1.5 here.
		{ "controller rolled 60 degrees", 0.9f, 0.f, true, 31.5f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FArcScene Scene(true, FRotator(0.f, 30.f, 0.f));
		Scene.Arc->bUseControllerRollToRotate = Case.bRoll;
		// This first frame activates the arc with the hand at roll 0, which becomes the reference.
		// A hand rolled before activation would have no roll to measure.
		Scene.Hold(Case.Up, Case.Right, 1);
		if (Case.bRoll)
		{
			Scene.Hand->SetActorRotation(FRotator(AimAcross.Pitch, AimAcross.Yaw, 60.f));
			Scene.Hold(Case.Up, Case.Right, 1);
		}
		const FRotator Facing = Scene.Arc->DestinationRotationFromInput;
		// Normalising the difference makes yaws a full turn apart count as equal, such as 210 and
		// -150.
		EXPECT_NEAR(FRotator::NormalizeAxis(Facing.Yaw - Case.ExpectedYaw), 0.f, 0.05f) << Facing.Yaw;
		EXPECT_FLOAT_EQ(Facing.Pitch, 0.f);
		EXPECT_FLOAT_EQ(Facing.Roll, 0.f);
	}
}

TEST(MotionControllerProjectilePathTests, ARotationMarkerDecidesTheDestinationAndSnapsAFacingWithinTheTolerance)
{
	struct FCase
	{
		const char* Name;
		float FacingYaw;
		bool bValid;
	};
	// The marker's arrow points to 90, so the cases lie on either side of a tolerance between 25
	// and 30 degrees, approached from both directions.
	const FCase Cases[] = {
		{ "20 degrees off", 110.f, true },
		{ "25 degrees off", 65.f, true },
		{ "30 degrees off", 120.f, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Without navigation: a marker needs none.
		FArcScene Scene(false);
		// The slab reaches from X 600 to 1200, around the spot where the arc comes down.
		ATeleportRotationActor* Marker = PlaceTeleportMarker(Scene.Level.World(), FVector(900.f, 0.f, FloorTop), 90.f);
		float Up = 0.f;
		float Right = 0.f;
		// The head looks along +X here, so a yaw relative to the capsule is also the yaw in the
		// world and can be compared with the marker's arrow.
		StickToward(Case.FacingYaw, Up, Right);
		Scene.Hold(Up, Right, FramesToReady);
		AMotionControllerProjectilePath* Arc = Scene.Arc;

		EXPECT_EQ(Arc->LastHitActor, Marker);
		EXPECT_EQ(Arc->bIsValidDestination, Case.bValid);
		EXPECT_TRUE(Arc->DestinationCylinder->IsVisible()) << "a marker that was hit is always shown";
		EXPECT_TRUE(Arc->DestinationCylinder->GetComponentLocation().Equals(Marker->GetActorLocation(), 0.01f)) << "the marker's own location";
		EXPECT_EQ(Arc->InvalidArcEndPoint->IsVisible(), !Case.bValid);
		// Within the tolerance the facing snaps to the marker's 90; outside it the stick's own yaw
		// is kept, 120 in the last case.
		const float ExpectedYaw = Case.bValid ? 90.f : Case.FacingYaw;
		EXPECT_NEAR(FRotator::NormalizeAxis(Arc->GetDestinationRotation().Yaw - ExpectedYaw), 0.f, 0.01f);
		Scene.Release();
		EXPECT_EQ(Scene.Teleports(), Case.bValid ? 1 : 0);
	}
}

TEST(MotionControllerProjectilePathTests, TwoArcsSwitchTheirOwnDestinationParticles)
{
	FArcScene Scene;
	AMotionControllerProjectilePath* Other = Scene.NewArc();
	ACharacterTestHand* SkyHand = Scene.Level.World()->SpawnActor<ACharacterTestHand>(ACharacterTestHand::StaticClass(), FVector(0.f, 300.f, 150.f), AimAtTheSky);
	// Both arcs are fed before one shared frame. Calling Hold for each in turn would tick the
	// world twice as often and never have both driven in the same frame.
	for (int32 Frame = 0; Frame < FramesToReady; ++Frame)
	{
		Scene.Arc->HandleEvents(Scene.Hand, 0.95f, 0.f);
		Other->HandleEvents(SkyHand, 0.95f, 0.f);
		Scene.Level.Tick();
	}
	EXPECT_TRUE(Scene.Arc->DestinationCylinderParticles->IsRunning());
	EXPECT_TRUE(Scene.Arc->ArrowIndicatorParticles->IsRunning());
	EXPECT_FALSE(Other->DestinationCylinderParticles->IsRunning());
	EXPECT_FALSE(Other->ArrowIndicatorParticles->IsRunning());
}

TEST(MotionControllerProjectilePathTests, AThrowArcLandsStraightBelowItsHitWithoutAMarkerAndPulsesOnEachChange)
{
	FArcScene Scene(false);
	AMotionControllerProjectilePath* Arc = Scene.Arc;
	// With the navigation check off, a hit is enough for a valid destination, though this scene
	// has no navigation at all.
	Arc->bCheckNavmesh = false;
	Scene.Hand->OnSelectedHapticEffect = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage(), UHapticFeedbackEffect_Base::StaticClass());
	// Held by reference, so the later counts include pulses recorded after this line.
	const TArray<FHapticFeedbackCall>& Pulses = Scene.Level.Test().GetPlayerController()->GetHapticCalls();
	Scene.Hold(0.95f, 0.f, FramesToReady);
	EXPECT_TRUE(Arc->bIsValidDestination) << "any hit will do";
	EXPECT_EQ(Pulses.Num(), 1);
	EXPECT_TRUE(Arc->ValidArcEndPoint->IsVisible());
	EXPECT_FALSE(Arc->DestinationCylinder->IsVisible());

	Scene.Hand->SetActorRotation(AimAtTheSky);
	// One frame is enough because the arc is already warm; it loses its hit and its destination in
	// the same update.
	Scene.Hold(0.95f, 0.f, 1);
	EXPECT_FALSE(Arc->bIsValidDestination);
	EXPECT_EQ(Pulses.Num(), 2) << "a pulse on losing the destination too";
	EXPECT_FALSE(Arc->ValidArcEndPoint->IsVisible());
	EXPECT_FALSE(Arc->InvalidArcEndPoint->IsVisible());
}
