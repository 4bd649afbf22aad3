/*
 * Drives a hand-held pointing arc. Stick input enters through HandleEvents, which activates or
 * releases the arc and stores the chosen facing. Each tick then predicts a path, resolves a
 * destination from its end, applies the warm-up and passes one shared result struct to the methods
 * that place the markers and bend the segments. The order matters, because each step reads what
 * earlier ones left in that struct and in bIsValidDestination. The destination getters read the
 * marker components' transforms rather than the struct, so they still answer after the arc is
 * hidden.
 */
#include "Core/Characters/MotionControllerProjectilePath.h"

#include "AI/Navigation/NavigationSystem.h"
#include "CindermarrowGameModeBase.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/TeleportRotationActor.h"
#include "Core/Characters/UserMotionController.h"
#include "Engine/World.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/GameplayStaticsTypes.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "MotionControllerComponent.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Both names must match scalar parameters in the assigned materials; Validity is also the name
	// of a float parameter set on the facing arrow's particles.
	const FName ValidityParameter(TEXT("Validity"));
	const FName DeterminateParameter(TEXT("Determinate"));
	const FName NoCollisionProfile(TEXT("NoCollision"));

	/** How many segments draw the path. */
	constexpr int32 SegmentCount = 50;
	/** Cross-section scale of each segment. */
	const FVector2D SegmentScale(4.f, 4.f);
	/** The project's trace channel of the teleport arc. */
	constexpr ECollisionChannel TeleportArcChannel = static_cast<ECollisionChannel>(27);
	// At 20 steps per second for 2 seconds the prediction takes about 40 steps of 0.05 s, which
	// the 50 segments can cover. Raising either value needs a matching SegmentCount, or the far
	// end of the path is not drawn.
	constexpr float MaxPredictionSeconds = 2.f;
	constexpr float PredictionFrequency = 20.f;
	/** Length of the stub drawn straight ahead when the prediction hits nothing. */
	constexpr float MissLength = 20.f;
	/** Half size of the box in which the hit looks for the navigation mesh. */
	const FVector NavigationQueryExtent(100.f, 100.f, 250.f);
	/** The controller roll turns the facing by at most this many degrees either way. */
	constexpr float RollToYaw = 3.f;

	/** Markers only show: they neither collide, fall nor shape navigation. */
	void ApplyMarkerSettings(UStaticMeshComponent* Marker)
	{
		Marker->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Marker->SetNotifyRigidBodyCollision(false);
		Marker->SetCollisionProfileName(NoCollisionProfile);
		Marker->SetCanEverAffectNavigation(false);
		Marker->SetEnableGravity(false);
	}

	// Gives null for a missing hand, so callers need only one check.
	const USceneComponent* TrackedController(const AUserMotionController* Hand)
	{
		return Hand ? Hand->MotionController : nullptr;
	}
}

// The attachments decide what hides together: the facing arrow, the play-area outline and both
// particle systems hang below DestinationCylinder, and the two end markers below ArcEndPoint.
// Deactivate relies on this when it hides only those two parents with propagation.
AMotionControllerProjectilePath::AMotionControllerProjectilePath()
{
	PrimaryActorTick.bCanEverTick = true;

	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
	SetRootComponent(Root);

	ArcDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("ArcDirection"));
	ArcDirection->ArrowSize = 0.2f;
	ArcDirection->ArrowColor = FColor(169, 7, 228, 255);
	ArcDirection->SetupAttachment(Root);

	ArcSpline = CreateDefaultSubobject<USplineComponent>(TEXT("ArcSpline"));
	ArcSpline->SetupAttachment(Root);

	ArcEndPoint = CreateDefaultSubobject<USceneComponent>(TEXT("ArcEndPoint"));
	// Absolute, so the end marker stays at the predicted hit instead of swinging with the hand the
	// actor is attached to.
	ArcEndPoint->SetAbsolute(true, true, true);
	ArcEndPoint->SetupAttachment(Root);

	ValidArcEndPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ValidArcEndPoint"));
	ApplyMarkerSettings(ValidArcEndPoint);
	ValidArcEndPoint->SetupAttachment(ArcEndPoint);

	InvalidArcEndPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("InvalidArcEndPoint"));
	ApplyMarkerSettings(InvalidArcEndPoint);
	InvalidArcEndPoint->SetupAttachment(ArcEndPoint);

	DestinationCylinder = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("DestinationCylinder"));
	ApplyMarkerSettings(DestinationCylinder);
	DestinationCylinder->SetAbsolute(true, true, true);
	DestinationCylinder->SetupAttachment(Root);

	DestinationCylinderParticles = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("DestinationCylinderParticles"));
	DestinationCylinderParticles->SetupAttachment(DestinationCylinder);

	ArrowIndicator = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ArrowIndicator"));
	ApplyMarkerSettings(ArrowIndicator);
	ArrowIndicator->SetupAttachment(DestinationCylinder);

	ArrowIndicatorParticles = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("ArrowIndicatorParticles"));
	ArrowIndicatorParticles->SetupAttachment(ArrowIndicator);

	RoomScaleMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RoomScaleMesh"));
	ApplyMarkerSettings(RoomScaleMesh);
	// Location still follows the destination marker, while rotation and scale are the mesh's own;
	// UpdateDestinationComponents therefore sets only its rotation.
	RoomScaleMesh->SetAbsolute(false, true, true);
	RoomScaleMesh->SetupAttachment(DestinationCylinder);
}

// Start-up and frame

void AMotionControllerProjectilePath::BeginPlay()
{
	Super::BeginPlay();

	if (bStartDeactivated)
	{
		Deactivate();
	}

	// Created before the loop below, because the segments all share this one instance and a single
	// parameter change then recolours the whole path.
	if (ArcBeamMaterial)
	{
		DynamicArcBeamMaterial = UMaterialInstanceDynamic::Create(ArcBeamMaterial, this);
	}

	// The segments hang from nothing, so their ends are world positions. They start hidden: nothing else hides
	// them before the first activation, and they would show at the origin.
	for (int32 Index = 0; Index < SegmentCount; ++Index)
	{
		USplineMeshComponent* Segment = NewObject<USplineMeshComponent>(this);
		// Movable because UpdateArcSpline reshapes the segments at run time.
		Segment->SetMobility(EComponentMobility::Movable);
		Segment->SetRelativeTransform(FTransform::Identity);
		Segment->SetStaticMesh(ArcBeamMesh);
		Segment->SetMaterial(0, DynamicArcBeamMaterial);
		Segment->SetStartScale(SegmentScale, true);
		Segment->SetEndScale(SegmentScale, true);
		Segment->SplineBoundaryMax = 1.f;
		Segment->SetVisibility(false);
		SplineMeshes.Add(Segment);
	}
	// Components made with NewObject are not rendered until registered, so this has to follow the
	// loop.
	RegisterAllComponents();

	if (ArrowIndicator)
	{
		DynamicArrowIndicatorMaterial = ArrowIndicator->CreateAndSetMaterialInstanceDynamic(0);
	}
}

void AMotionControllerProjectilePath::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The teleport arc has no driving hand before its first activation.
	if (MotionControllerPawn && UserMotionController)
	{
		UpdateArc(DeltaSeconds);
	}
}

// Driving

bool AMotionControllerProjectilePath::IsOverActivationThreshold(float UpAxis, float RightAxis) const
{
	// The deflection is compared squared: with the default 0.7 the stick must be pushed beyond
	// about 0.84 of its travel. For example, (0.6, 0.6) gives 0.72 and passes, while (0.8, 0.0)
	// gives 0.64 and does not.
	return bCanActivate && ActivationThreshold < UpAxis * UpAxis + RightAxis * RightAxis;
}

// Works as a two-state switch on the squared deflection. The hand is taken from Controller only on
// activation; while the arc is active only the axes are read.
void AMotionControllerProjectilePath::HandleEvents(AUserMotionController* Controller, float UpAxis, float RightAxis)
{
	if (!bCanActivate)
	{
		return;
	}
	const float Deflection = UpAxis * UpAxis + RightAxis * RightAxis;
	if (!bIsActive)
	{
		// Without a hand there is nothing to follow.
		if (Deflection <= ActivationThreshold || !Controller)
		{
			return;
		}
		// Must be set before Activate, which reads the controller rotation through it.
		UserMotionController = Controller;
		if (Controller->HandMesh)
		{
			// The arc jumps to the hand's location but keeps its own relative rotation and world
			// scale, so the hand mesh's scale does not stretch it.
			AttachToComponent(Controller->HandMesh, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::KeepRelative, EAttachmentRule::KeepWorld, true));
		}
		Activate();
	}
	else if (Deflection <= ActivationThreshold)
	{
		// Released: the last updated frame's validity decides.
		Deactivate();
		if (bIsValidDestination)
		{
			// Deactivate hides the markers but neither moves them nor clears bIsValidDestination,
			// so listeners can still read the destination from the getters during this call.
			ProjectilePathEvent.Broadcast();
		}
		return;
	}
	// Runs on the activating call too, after Activate has stored the starting rotation against
	// which the roll is measured.
	DestinationRotationFromInput = GetRotationFromInput(UpAxis, RightAxis);
}

// Restarts the warm-up and records the controller rotation as the zero point for choosing the
// facing by roll.
void AMotionControllerProjectilePath::Activate()
{
	ActivationTime = 0.f;
	bIsActive = true;
	if (const USceneComponent* Controller = TrackedController(UserMotionController))
	{
		InitialControllerRotation = Controller->GetComponentRotation();
	}
}

// Hides the destination and end markers at once. The path segments are left to ClearArc, which the
// next UpdateArc runs before it checks bIsActive.
void AMotionControllerProjectilePath::Deactivate()
{
	bIsActive = false;
	if (DestinationCylinder)
	{
		DestinationCylinder->SetVisibility(false, true);
	}
	if (ArcEndPoint)
	{
		ArcEndPoint->SetVisibility(false, true);
	}
	if (DestinationCylinderParticles)
	{
		DestinationCylinderParticles->DeactivateSystem();
	}
	if (ArrowIndicatorParticles)
	{
		ArrowIndicatorParticles->DeactivateSystem();
	}
}

// Returns a facing relative to the capsule's current yaw. Without a capsule the previous facing is
// kept.
FRotator AMotionControllerProjectilePath::GetRotationFromInput(float UpAxis, float RightAxis)
{
	const UCapsuleComponent* Capsule = MotionControllerPawn ? MotionControllerPawn->PlayerCapsule : nullptr;
	if (!Capsule)
	{
		return DestinationRotationFromInput;
	}
	const FRotator CapsuleRotation = Capsule->GetComponentRotation();
	if (bUseControllerRollToRotate)
	{
		const USceneComponent* Controller = TrackedController(UserMotionController);
		const FTransform Current = Controller ? Controller->GetComponentTransform() : FTransform::Identity;
		// Only the rotation of the relative transform is used, so the zero location and scale
		// given here do not affect the result.
		const FTransform Initial(InitialControllerRotation, FVector::ZeroVector, FVector::ZeroVector);
		const FQuat Roll = Current.GetRelativeTransform(Initial).GetRotation();
		// Roll.X is a quaternion component, the sine of half the angle for a pure roll, and not
		// degrees. A 90 degree roll gives about 0.71 and turns the facing by about 2.1 degrees.
		return FRotator(0.f, CapsuleRotation.Yaw + RollToYaw * Roll.X, 0.f);
	}
	// The sum of the two absolute values is never less than the stick's length, so with the
	// default settings a deflection that keeps the arc active also passes this dead zone. The
	// capsule's rotation is the fallback for other settings.
	if (FMath::Abs(UpAxis) + FMath::Abs(RightAxis) >= ThumbDeadzone)
	{
		FVector Stick(UpAxis, RightAxis, 0.f);
		if (Stick.SizeSquared() > 1e-8f)
		{
			Stick = Stick.GetSafeNormal();
		}
		// Up maps to X (forward) and Right to Y, then the capsule's yaw turns the vector into the
		// world. With the capsule at yaw 90 and the stick fully right, the result is yaw 180.
		return FRotator(0.f, CapsuleRotation.Yaw, 0.f).RotateVector(Stick).Rotation();
	}
	return CapsuleRotation;
}

// The arc, each frame

void AMotionControllerProjectilePath::ClearArc()
{
	for (USplineMeshComponent* Segment : SplineMeshes)
	{
		if (Segment)
		{
			Segment->SetVisibility(false);
		}
	}
	if (ArcSpline)
	{
		ArcSpline->ClearSplinePoints(true);
	}
}

// Clearing comes before the activity check so that a released arc disappears on its next update.
void AMotionControllerProjectilePath::UpdateArc(float DeltaTime)
{
	ClearArc();
	if (!bIsActive)
	{
		return;
	}

	FProjectilePathResult Result;
	LaunchTraceProjectile(Result);
	ResolveFinalDestination(Result);

	ActivationTime += DeltaTime;
	const float Ready = ActivationTime / ActivationDelay;
	// The delay may be zero: a positive time divided by it is infinite and clamps to 1, while 0/0
	// is NaN and counts as not ready. With the default 0.33 s, 0.165 s after activation gives 0.5.
	const float PercentReady = FMath::IsNaN(Ready) ? 0.f : FMath::Clamp(Ready, 0.f, 1.f);

	// Read before the warm-up override below, so the materials already show whether the target
	// itself is valid while the arc is still growing.
	const float Validity = bIsValidDestination ? 1.f : 0.f;
	if (DynamicArcBeamMaterial)
	{
		DynamicArcBeamMaterial->SetScalarParameterValue(ValidityParameter, Validity);
		DynamicArcBeamMaterial->SetScalarParameterValue(DeterminateParameter, PercentReady);
	}
	if (DynamicArrowIndicatorMaterial)
	{
		DynamicArrowIndicatorMaterial->SetScalarParameterValue(ValidityParameter, Validity);
		if (ArrowIndicatorParticles)
		{
			ArrowIndicatorParticles->SetFloatParameter(ValidityParameter, Validity);
		}
	}

	// A warming-up arc can never teleport.
	if (PercentReady < 1.f)
	{
		// Clearing the result here, before the three update calls, is what keeps the destination
		// marker and both end markers hidden during warm-up. TracePoints is left alone so the
		// growing path can still be drawn.
		Result.bShowCylinder = false;
		Result.bFoundHitLocation = false;
		bIsValidDestination = false;
	}

	UpdateDestinationComponents(Result, PercentReady);
	UpdateArcSpline(Result, PercentReady);
	UpdateArcEndpoint(Result);

	// Both ways: becoming valid and becoming invalid.
	if (bIsValidDestination != bLastFrameValidDestination && UserMotionController)
	{
		UserMotionController->PlayHapticEffect(UserMotionController->OnSelectedHapticEffect);
	}
	bLastFrameValidDestination = bIsValidDestination;
}

// Fills the hit and the path points, and replaces LastHitActor every time so that an actor hit
// earlier cannot be taken for the current target.
void AMotionControllerProjectilePath::LaunchTraceProjectile(FProjectilePathResult& Result)
{
	const FVector Start = ArcDirection ? ArcDirection->GetComponentLocation() : GetActorLocation();
	const FVector Forward = ArcDirection ? ArcDirection->GetForwardVector() : GetActorForwardVector();

	// A radius of zero makes this a line trace along the path, and the arc actor itself is
	// ignored.
	FPredictProjectilePathParams Params(0.f, Start, Forward * LaunchVelocity, MaxPredictionSeconds, TeleportArcChannel, this);
	Params.SimFrequency = PredictionFrequency;
	// Zero means no override: the prediction uses the world's gravity, so the path still curves.
	Params.OverrideGravityZ = 0.f;
	Params.DrawDebugType = EDrawDebugTrace::None;
	Params.bTraceComplex = false;
	FPredictProjectilePathResult Predicted;
	const bool bHit = UGameplayStatics::PredictProjectilePath(this, Params, Predicted);

	Result.HitLocation = Predicted.HitResult.Location;
	Result.bFoundHitLocation = bHit && !Result.HitLocation.IsZero();
	LastHitActor = bHit ? Predicted.HitResult.GetActor() : nullptr;

	Result.TracePoints.Reset();
	if (Result.bFoundHitLocation && Predicted.PathData.Num() > 0)
	{
		for (const FPredictProjectilePathPointData& Point : Predicted.PathData)
		{
			Result.TracePoints.Add(Point.Location);
		}
		// Ends the drawn path exactly at the hit.
		Result.TracePoints.Add(Result.HitLocation);
	}
	else
	{
		Result.TracePoints.Add(Start);
		Result.TracePoints.Add(Start + Forward * MissLength);
	}
}

// Sets bIsValidDestination afresh each frame. A throwing arc needs only a hit and never shows the
// destination marker. A teleport arc tries a rotation marker first, then the navigation mesh if
// the game mode allows teleporting.
void AMotionControllerProjectilePath::ResolveFinalDestination(FProjectilePathResult& Result)
{
	bIsValidDestination = false;
	if (!bCheckNavmesh)
	{
		Result.DestinationLocation = MotionControllerPawn ? MotionControllerPawn->FindFloorLocation(Result.HitLocation) : Result.HitLocation;
		bIsValidDestination = Result.bFoundHitLocation;
		return;
	}
	// Comes before the game mode check, so a rotation marker is judged by the facing alone.
	if (CheckTeleportRotationActor(Result))
	{
		return;
	}
	const UWorld* World = GetWorld();
	// The game mode exists only on the server or in standalone play; elsewhere this is null and
	// the navigation mesh is not consulted.
	const ACindermarrowGameModeBase* GameMode = World ? Cast<ACindermarrowGameModeBase>(World->GetAuthGameMode()) : nullptr;
	if (!GameMode || !GameMode->GetIsTeleportAllowed())
	{
		return;
	}
	// Without a hit the hit location is the origin: projecting it could give a destination nobody pointed at.
	if (!Result.bFoundHitLocation)
	{
		return;
	}
	const UNavigationSystem* NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(GetWorld());
	FNavLocation Projected;
	const bool bProjected = NavSys && NavSys->ProjectPointToNavigation(Result.HitLocation, Projected, NavigationQueryExtent, NavSys->GetMainNavData(FNavigationSystem::DontCreate));
	bIsValidDestination = bProjected && !Projected.Location.IsZero();
	if (bIsValidDestination)
	{
		Result.DestinationLocation = MotionControllerPawn ? MotionControllerPawn->FindFloorLocation(Projected.Location) : Projected.Location;
	}
	else
	{
		Result.DestinationLocation = FVector::ZeroVector;
	}
	Result.bShowCylinder = bIsValidDestination;
}

// True means a rotation marker was hit and the destination is settled, not that it is valid. The
// player's chosen facing is written to the result in either case, and the navigation mesh path
// depends on that.
bool AMotionControllerProjectilePath::CheckTeleportRotationActor(FProjectilePathResult& Result)
{
	Result.DestinationRotation = DestinationRotationFromInput;
	const ATeleportRotationActor* Marker = Cast<ATeleportRotationActor>(LastHitActor);
	if (!Marker)
	{
		return false;
	}
	const USceneComponent* MarkerRoot = Marker->GetRootComponent();
	Result.DestinationLocation = MarkerRoot ? MarkerRoot->GetComponentLocation() : FVector::ZeroVector;
	// Shown even when the facing is wrong, so the player can see the marker and turn towards its
	// direction.
	Result.bShowCylinder = true;

	const FRotator MarkerRotation = Marker->RotationArrow ? Marker->RotationArrow->GetComponentRotation() : FRotator::ZeroRotator;
	const FRotator Difference = DestinationRotationFromInput - MarkerRotation;
	// Normalizing handles the wrap at 180 degrees: a chosen yaw of 175 against a marker at -170
	// differs by 345, which becomes -15 and lies within the default tolerance of 25.
	bIsValidDestination = FMath::Abs(FRotator::NormalizeAxis(Difference.Pitch)) <= TeleportRotationTolerance
		&& FMath::Abs(FRotator::NormalizeAxis(Difference.Yaw)) <= TeleportRotationTolerance
		&& FMath::Abs(FRotator::NormalizeAxis(Difference.Roll)) <= TeleportRotationTolerance;
	// Facing roughly the marker's way snaps the player to it exactly.
	if (bIsValidDestination)
	{
		Result.DestinationRotation = MarkerRotation;
	}
	return true;
}

void AMotionControllerProjectilePath::UpdateDestinationComponents(FProjectilePathResult& Result, float PercentReady)
{
	(void)PercentReady;
	if (DestinationCylinder)
	{
		DestinationCylinder->SetVisibility(Result.bShowCylinder, true);
	}
	if (RoomScaleMesh)
	{
		// Must follow the call on DestinationCylinder, whose propagation reaches this child and
		// would overwrite a hidden outline with the cylinder's state.
		RoomScaleMesh->SetVisibility(Result.bShowCylinder && bShowRoomScale, true);
	}

	// Acts only on a change, because ActivateSystem(true) resets the effect and would restart it
	// every frame. The unset optional makes the first update apply its state whichever it is.
	if (!bDestinationParticlesActive.has_value() || *bDestinationParticlesActive != Result.bShowCylinder)
	{
		bDestinationParticlesActive = Result.bShowCylinder;
		for (UParticleSystemComponent* Particles : { DestinationCylinderParticles, ArrowIndicatorParticles })
		{
			if (!Particles)
			{
				continue;
			}
			if (Result.bShowCylinder)
			{
				Particles->ActivateSystem(true);
			}
			else
			{
				Particles->DeactivateSystem();
			}
		}
	}

	// While hidden, the components keep their last shown location and facing.
	if (Result.bShowCylinder)
	{
		if (DestinationCylinder)
		{
			DestinationCylinder->SetWorldLocation(Result.DestinationLocation);
		}
		if (ArrowIndicator)
		{
			ArrowIndicator->SetWorldRotation(Result.DestinationRotation);
		}
		if (RoomScaleMesh)
		{
			RoomScaleMesh->SetWorldRotation(Result.DestinationRotation);
		}
	}
}

// Adds the trace points to the spline, then stretches one segment between each pair of
// neighbouring points, using the spline's tangents so that the joints stay smooth.
void AMotionControllerProjectilePath::UpdateArcSpline(FProjectilePathResult& Result, float PercentReady)
{
	if (!ArcSpline)
	{
		return;
	}
	// The spline only computes tangents; points go in and come out in the same space, so they stay world positions.
	for (const FVector& Point : Result.TracePoints)
	{
		ArcSpline->AddSplinePoint(Point, ESplineCoordinateSpace::Local, true);
	}
	const int32 PointCount = ArcSpline->GetNumberOfSplinePoints();
	if (PointCount > 0)
	{
		ArcSpline->SetSplinePointType(PointCount - 1, ESplinePointType::CurveClamped, true);
	}

	// The path grows from the hand outward while the arc warms up.
	const int32 Visible = FMath::FloorToInt(PointCount * PercentReady + 0.5f) - 1;
	// N points need N - 1 segments, hence the subtraction above. With 21 points, half ready gives
	// 11 - 1 = 10 segments and fully ready gives 20; at zero the count is -1 and nothing shows.
	// Surplus segments stay hidden.
	for (int32 Index = 0; Index < SplineMeshes.Num(); ++Index)
	{
		USplineMeshComponent* Segment = SplineMeshes[Index];
		if (!Segment)
		{
			continue;
		}
		const bool bShow = Index < Visible && Index + 1 < Result.TracePoints.Num();
		Segment->SetVisibility(bShow);
		if (bShow)
		{
			Segment->SetStartAndEnd(Result.TracePoints[Index], ArcSpline->GetTangentAtSplinePoint(Index, ESplineCoordinateSpace::Local),
				Result.TracePoints[Index + 1], ArcSpline->GetTangentAtSplinePoint(Index + 1, ESplineCoordinateSpace::Local), true);
		}
	}
}

// Shows at most one of the two end markers. On a miss or during warm-up bFoundHitLocation is false
// and both are hidden.
void AMotionControllerProjectilePath::UpdateArcEndpoint(FProjectilePathResult& Result)
{
	if (!ArcEndPoint)
	{
		return;
	}
	ArcEndPoint->SetWorldLocation(Result.HitLocation);
	const bool bEnd = bIsActive && Result.bFoundHitLocation;
	if (ValidArcEndPoint)
	{
		ValidArcEndPoint->SetVisibility(bEnd && bIsValidDestination, true);
	}
	if (InvalidArcEndPoint)
	{
		InvalidArcEndPoint->SetVisibility(bEnd && !bIsValidDestination, true);
	}
}

// Destination

FRotator AMotionControllerProjectilePath::GetTeleportRotation() const
{
	const FRotator Arrow = ArrowIndicator ? ArrowIndicator->GetComponentRotation() : FRotator::ZeroRotator;
	const UCapsuleComponent* Capsule = MotionControllerPawn ? MotionControllerPawn->PlayerCapsule : nullptr;
	if (!Capsule)
	{
		return Arrow;
	}
	// The capsule's relative yaw is the head's yaw inside the play space.
	const FRotator Correction(0.f, -(Capsule->RelativeRotation.Yaw * MotionControllerPawn->TeleportRotationCorrectionPercentage), 0.f);
	// The correction is on the right, so it applies in the arrow's own frame. With the arrow at
	// yaw 90, a capsule yaw of 30 and a percentage of 1, the pawn gets yaw 60 and the head ends at
	// 60 + 30 = 90.
	return (Arrow.Quaternion() * Correction.Quaternion()).Rotator();
}

FVector AMotionControllerProjectilePath::GetDestinationLocation() const
{
	FRotator HeadRotation;
	FVector HeadPosition;
	UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
	// Only the horizontal offset counts, so the result keeps the marker's height.
	HeadPosition.Z = 0.f;
	// Rotated by the pawn's rotation after the teleport, so that the head, not the play-area centre, ends above the
	// marker.
	const FVector Marker = DestinationCylinder ? DestinationCylinder->GetComponentLocation() : FVector::ZeroVector;
	// With the marker at (200, 100), the head 50 units forward in the play space and a teleport
	// yaw of 90, the offset turns to (0, 50) and the pawn goes to (200, 50).
	return Marker - GetTeleportRotation().RotateVector(HeadPosition);
}

FRotator AMotionControllerProjectilePath::GetDestinationRotation() const
{
	return ArrowIndicator ? ArrowIndicator->GetComponentRotation() : FRotator::ZeroRotator;
}
