#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace
{
	/** The gap kept between the capsule and the floor: adjusted toward the middle when outside [Min, Max]. */
	constexpr float MinFloorDist = 1.9f;
	constexpr float MaxFloorDist = 2.4f;
	constexpr float AvgFloorDist = 0.5f * (MinFloorDist + MaxFloorDist);
	/** The longest step one movement iteration simulates, and the most iterations a tick runs. */
	constexpr float MaxSimulationTimeStep = 0.05f;
	constexpr int32 MaxSimulationIterations = 8;
	constexpr float MinTickTime = 1e-6f;
	/** Braking below this speed stops at once. */
	constexpr float BrakeToStopVelocity = 10.f;
	/** Braking applies twice the friction that turning does. */
	constexpr float BrakingFrictionFactor = 2.f;
	/** Friction of flying (a thin medium), turning and braking. */
	constexpr float FlyingFriction = 0.15f;
	/** Moving out of a penetration goes this much beyond its depth. */
	constexpr float PenetrationPullback = 0.125f;
	/** The floor sweep's capsule is this much narrower, so that walls beside the character are not found. */
	constexpr float FloorSweepRadiusShrink = 0.5f;
	/** How far beyond an edge, and how far up and down, the walkable face behind it is looked for. */
	constexpr float SurfaceProbeInset = 0.5f;
	constexpr float SurfaceProbeReach = 2.f;
	/** A slide leaves this gap to the surface it follows, so that the sweep along it does not stop on the contact. */
	constexpr float SlideSurfaceGap = 0.1f;
	/** Share of the capsule's cylinder part the floor sweep leaves off its bottom, so that it never starts in the floor. */
	constexpr float FloorSweepHeightShrinkShare = 0.1f;

	/** Keeps the horizontal part of V. */
	FVector Horizontal(const FVector& V)
	{
		return FVector(V.X, V.Y, 0.f);
	}
}

UCharacterMovementComponent::UCharacterMovementComponent()
{
}

// Mode

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	const EMovementMode PreviousMode = MovementMode.GetValue();
	MovementMode = NewMovementMode;
	CustomMovementMode = NewMovementMode == MOVE_Custom ? NewCustomMode : 0;
	if (PreviousMode == NewMovementMode)
	{
		return;
	}
	if (IsMovingOnGround())
	{
		// On the ground the velocity stays in the plane, and a landing gives the jumps back.
		Velocity.Z = 0.f;
		if (CharacterOwner)
		{
			CharacterOwner->ResetJumpState();
		}
	}
	else
	{
		CurrentFloor.Clear();
	}
	if (NewMovementMode == MOVE_None)
	{
		Velocity = FVector::ZeroVector;
	}
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	SetMovementMode(DefaultLandMovementMode.GetValue());
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
	case MOVE_Falling:
		return MaxWalkSpeed;
	case MOVE_Flying:
		return MaxFlySpeed;
	case MOVE_Custom:
		return MaxCustomMovementSpeed;
	default:
		return 0.f;
	}
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	return Hit.bBlockingHit && Hit.ImpactNormal.Z >= WalkableFloorZ;
}

// Movement

bool UCharacterMovementComponent::DoJump()
{
	if (!IsMovingOnGround() && !IsFalling())
	{
		return false;
	}
	Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

void UCharacterMovementComponent::StopMovementImmediately()
{
	bHasRequestedVelocity = false;
	RequestedVelocity = FVector::ZeroVector;
	Super::StopMovementImmediately();
}

// Path following

void UCharacterMovementComponent::HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	RequestedVelocity = MoveVelocity;
	bHasRequestedVelocity = true;
	bRequestedMoveWithMaxSpeed = bForceMaxSpeed;
}

void UCharacterMovementComponent::StopActiveMovement()
{
	bHasRequestedVelocity = false;
	RequestedVelocity = FVector::ZeroVector;
}

// Overrides

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
	QueryParamsOwner = nullptr;
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (MovementMode == MOVE_None)
	{
		SetDefaultMovementMode();
	}
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!UpdatedComponent || !PawnOwner || DeltaTime < MinTickTime || !UpdatedComponent->IsRegistered())
	{
		return;
	}
	// A simulated body moves by physics alone; a request made meanwhile is dropped.
	if (UpdatedPrimitive && UpdatedPrimitive->IsSimulatingPhysics())
	{
		bHasRequestedVelocity = false;
		return;
	}
	CacheQueryParams();
	if (CharacterOwner)
	{
		CharacterOwner->CheckJumpInput(DeltaTime);
	}

	float RemainingTime = DeltaTime;
	for (int32 Iterations = 1; RemainingTime >= MinTickTime && Iterations <= MaxSimulationIterations && MovementMode != MOVE_None; ++Iterations)
	{
		const float TimeTick = Iterations == MaxSimulationIterations ? RemainingTime : FMath::Min(MaxSimulationTimeStep, RemainingTime);
		RemainingTime -= TimeTick;
		StartNewPhysics(TimeTick, Iterations);
		if (!IsValid(this) || !UpdatedComponent || (UpdatedPrimitive && UpdatedPrimitive->IsSimulatingPhysics()))
		{
			break;
		}
	}
	if (IsValid(this) && UpdatedComponent)
	{
		PhysicsRotation(DeltaTime);
		UpdateComponentVelocity();
	}
	if (CharacterOwner)
	{
		CharacterOwner->ClearJumpInput(DeltaTime);
	}
	// A request counts for one tick; path following renews it while it moves.
	bHasRequestedVelocity = false;
}

void UCharacterMovementComponent::StartNewPhysics(float DeltaTime, int32 Iterations)
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		PhysWalking(DeltaTime);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime);
		break;
	case MOVE_Flying:
		PhysFlying(DeltaTime);
		break;
	case MOVE_Custom:
		PhysCustom(DeltaTime, Iterations);
		break;
	default:
		break;
	}
}

// Modes

void UCharacterMovementComponent::PhysWalking(float DeltaTime)
{
	// Walking without a known floor (just spawned, or set to walk in the air) looks for one first; without one
	// the step is a fall.
	if (!CurrentFloor.IsWalkableFloor())
	{
		FindFloor(UpdatedComponent->GetComponentLocation(), MaxStepHeight + MaxFloorDist, CurrentFloor);
		if (!CurrentFloor.IsWalkableFloor())
		{
			SetMovementMode(MOVE_Falling);
			PhysFalling(DeltaTime);
			return;
		}
	}
	Velocity.Z = 0.f;
	CalcVelocity(DeltaTime, GroundFriction, BrakingDecelerationWalking, MaxAcceleration);
	Velocity.Z = 0.f;

	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FVector Delta = Velocity * DeltaTime;
	if (!Delta.IsNearlyZero())
	{
		MoveAlongFloor(Delta);
	}
	if (!UpdatedComponent || !IsMovingOnGround())
	{
		return;
	}
	// What blocked the move took its share of the velocity.
	if (!Delta.IsNearlyZero())
	{
		Velocity = Horizontal(UpdatedComponent->GetComponentLocation() - OldLocation) / DeltaTime;
	}

	// The floor is looked for as far below as a step down may go.
	FindFloor(UpdatedComponent->GetComponentLocation(), MaxStepHeight + MaxFloorDist, CurrentFloor);
	if (!CurrentFloor.IsWalkableFloor())
	{
		SetMovementMode(MOVE_Falling);
		return;
	}
	AdjustFloorHeight();
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime)
{
	const FVector OldVelocity = Velocity;

	// Air control: the requested direction steers the lateral velocity with a share of the acceleration.
	if (bHasRequestedVelocity)
	{
		const FVector Direction = Horizontal(RequestedVelocity).GetSafeNormal();
		if (!Direction.IsZero())
		{
			const float LateralLimit = FMath::Max(MaxWalkSpeed, Horizontal(OldVelocity).Size());
			FVector Lateral = Horizontal(Velocity) + Direction * (MaxAcceleration * AirControl * DeltaTime);
			Lateral = Lateral.GetClampedToMaxSize2D(LateralLimit);
			Velocity.X = Lateral.X;
			Velocity.Y = Lateral.Y;
		}
	}
	const UWorld* World = GetWorld();
	const float GravityZ = (World ? World->GetGravityZ() : -980.f) * GravityScale;
	Velocity.Z += GravityZ * DeltaTime;

	// The average velocity over the step keeps the arc true to the time step.
	const FVector Delta = (OldVelocity + Velocity) * (0.5f * DeltaTime);
	FHitResult Hit;
	SafeMoveUpdatedComponent(Delta, Hit);
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return;
	}
	if (IsValidLandingSpot(Hit))
	{
		ProcessLanded();
		return;
	}
	// What blocks takes the velocity into it away; the rest of the step slides along it.
	const FVector Normal = Hit.Normal;
	if ((Velocity | Normal) < 0.f)
	{
		Velocity -= Normal * (Velocity | Normal);
	}
	const FVector Remaining = Delta * (1.f - Hit.Time);
	const FVector SlideDelta = Remaining - Normal * (Remaining | Normal);
	if ((SlideDelta | Delta) > 0.f && !SlideDelta.IsNearlyZero())
	{
		FHitResult SlideHit;
		SafeMoveUpdatedComponent(SlideDelta, SlideHit);
		if (SlideHit.bBlockingHit && IsValidLandingSpot(SlideHit))
		{
			ProcessLanded();
		}
	}
}

void UCharacterMovementComponent::PhysFlying(float DeltaTime)
{
	CalcVelocity(DeltaTime, FlyingFriction, BrakingDecelerationFlying, MaxAcceleration);
	const FVector Delta = Velocity * DeltaTime;
	if (Delta.IsNearlyZero())
	{
		return;
	}
	FHitResult Hit;
	SafeMoveUpdatedComponent(Delta, Hit);
	if (Hit.bBlockingHit)
	{
		SlideAlongSurface(Delta * (1.f - Hit.Time), Hit, false);
	}
}

// Velocity

void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, float BrakingDeceleration, float MaxAccel)
{
	Friction = FMath::Max(0.f, Friction);
	const float MaxSpeed = GetMaxSpeed();

	// The request sets a direction and a speed; turning follows the friction, and the speed grows by at most the
	// acceleration. A slower request is taken at once, so that the character never slides past where it was sent.
	bool bHasRequest = false;
	FVector RequestedAcceleration = FVector::ZeroVector;
	float RequestedSpeed = 0.f;
	if (bHasRequestedVelocity)
	{
		const FVector Requested = IsMovingOnGround() ? Horizontal(RequestedVelocity) : RequestedVelocity;
		const float RequestedSize = Requested.Size();
		if (RequestedSize > KINDA_SMALL_NUMBER)
		{
			bHasRequest = true;
			const FVector Direction = Requested / RequestedSize;
			RequestedSpeed = bRequestedMoveWithMaxSpeed ? MaxSpeed : FMath::Min(MaxSpeed, RequestedSize);
			const FVector MoveVelocity = Direction * RequestedSpeed;
			if (Velocity.SizeSquared() < FMath::Square(RequestedSpeed * 1.01f))
			{
				const float Speed = Velocity.Size();
				Velocity = Velocity - (Velocity - Direction * Speed) * FMath::Min(DeltaTime * Friction, 1.f);
				RequestedAcceleration = ((MoveVelocity - Velocity) / DeltaTime).GetClampedToMaxSize(MaxAccel);
			}
			else
			{
				Velocity = MoveVelocity;
			}
		}
	}

	const bool bOverMax = Velocity.SizeSquared() > FMath::Square(MaxSpeed) * 1.0001f;
	if (!bHasRequest || bOverMax)
	{
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
		// Braking from above the limit while moving on stops at the limit.
		if (bOverMax && bHasRequest && Velocity.SizeSquared() < FMath::Square(MaxSpeed))
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	if (!RequestedAcceleration.IsZero())
	{
		const float Limit = Velocity.SizeSquared() > FMath::Square(RequestedSpeed) ? Velocity.Size() : RequestedSpeed;
		Velocity = (Velocity + RequestedAcceleration * DeltaTime).GetClampedToMaxSize(Limit);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction * BrakingFrictionFactor);
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	if (Friction == 0.f && BrakingDeceleration == 0.f)
	{
		return;
	}
	const FVector OldVelocity = Velocity;
	const FVector ReverseAcceleration = -BrakingDeceleration * Velocity.GetSafeNormal();
	Velocity = Velocity + (-Friction * Velocity + ReverseAcceleration) * DeltaTime;
	if ((Velocity | OldVelocity) <= 0.f)
	{
		Velocity = FVector::ZeroVector;
		return;
	}
	const float SpeedSquared = Velocity.SizeSquared();
	if (SpeedSquared <= KINDA_SMALL_NUMBER || (BrakingDeceleration > 0.f && SpeedSquared <= FMath::Square(BrakeToStopVelocity)))
	{
		Velocity = FVector::ZeroVector;
	}
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	if (!bOrientRotationToMovement || !bHasRequestedVelocity)
	{
		return;
	}
	const FVector Direction = Horizontal(RequestedVelocity);
	if (Direction.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return;
	}
	const FRotator Current = UpdatedComponent->GetComponentRotation();
	const float DesiredYaw = Direction.Rotation().Yaw;
	FRotator NewRotation(0.f, FMath::FixedTurn(Current.Yaw, DesiredYaw, RotationRate.Yaw * DeltaTime), 0.f);
	if (!NewRotation.Equals(Current, 1e-3f))
	{
		UpdatedComponent->SetWorldRotation(NewRotation);
	}
}

// Moves

bool UCharacterMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, FHitResult& OutHit)
{
	OutHit = FHitResult(1.f);
	if (!UpdatedComponent)
	{
		return false;
	}
	UpdatedComponent->AddWorldOffset(Delta, true, &OutHit);
	if (OutHit.bStartPenetrating && UpdatedComponent)
	{
		// Out of what it starts in, along the way out, then the move once more.
		const FVector Out = OutHit.Normal.GetSafeNormal() * (OutHit.PenetrationDepth + PenetrationPullback);
		if (!Out.IsZero())
		{
			UpdatedComponent->AddWorldOffset(Out, false);
			OutHit = FHitResult(1.f);
			UpdatedComponent->AddWorldOffset(Delta, true, &OutHit);
		}
	}
	return !OutHit.bBlockingHit;
}

void UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, const FHitResult& Hit, bool bOnGround)
{
	FVector Normal = Hit.Normal;
	if (bOnGround)
	{
		// Walls, and slopes too steep to walk, push back in the plane only.
		Normal = Horizontal(Normal).GetSafeNormal();
		if (Normal.IsZero())
		{
			return;
		}
	}
	FVector SlideDelta = Delta - Normal * (Delta | Normal);
	if (bOnGround)
	{
		SlideDelta.Z = 0.f;
	}
	if ((SlideDelta | Delta) <= 0.f || SlideDelta.IsNearlyZero())
	{
		return;
	}
	FHitResult SlideHit;
	SafeMoveUpdatedComponent(SlideDelta + Normal * SlideSurfaceGap, SlideHit);
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& Delta)
{
	// On a walkable ramp the step follows the ramp, keeping its horizontal length.
	FVector RampDelta = Delta;
	if (CurrentFloor.IsWalkableFloor())
	{
		const FVector FloorNormal = CurrentFloor.HitResult.ImpactNormal;
		if (FloorNormal.Z < 1.f - KINDA_SMALL_NUMBER && FloorNormal.Z > KINDA_SMALL_NUMBER)
		{
			RampDelta.Z = -(FloorNormal.X * Delta.X + FloorNormal.Y * Delta.Y) / FloorNormal.Z;
		}
	}
	FHitResult Hit;
	SafeMoveUpdatedComponent(RampDelta, Hit);
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return;
	}
	const FVector Remaining = Delta * (1.f - Hit.Time);
	if (Remaining.IsNearlyZero())
	{
		return;
	}
	if (IsWalkable(Hit) && Hit.ImpactNormal.Z < 1.f - KINDA_SMALL_NUMBER)
	{
		// Onto a walkable ramp: the rest goes up along it.
		FVector UpRamp = Remaining;
		UpRamp.Z = -(Hit.ImpactNormal.X * Remaining.X + Hit.ImpactNormal.Y * Remaining.Y) / Hit.ImpactNormal.Z;
		FHitResult RampHit;
		SafeMoveUpdatedComponent(UpRamp, RampHit);
		return;
	}
	if (!StepUp(Remaining, Hit))
	{
		SlideAlongSurface(Remaining, Hit, true);
	}
}

bool UCharacterMovementComponent::StepUp(const FVector& Delta, const FHitResult& Hit)
{
	if (MaxStepHeight <= 0.f || !UpdatedComponent)
	{
		return false;
	}
	float Radius = 0.f;
	float HalfHeight = 0.f;
	GetCapsuleSize(Radius, HalfHeight);
	const FVector Start = UpdatedComponent->GetComponentLocation();
	const float FloorDist = CurrentFloor.IsWalkableFloor() ? CurrentFloor.FloorDist : 0.f;
	const float FeetZ = Start.Z - HalfHeight - FloorDist;
	// Only what is met within the step height below the top of a step can be climbed.
	if (Hit.ImpactPoint.Z - FeetZ > MaxStepHeight)
	{
		return false;
	}

	// Up, forward, down, as queries; the character moves only when the whole step works.
	const FVector Up(0.f, 0.f, MaxStepHeight + FloorDist);
	FHitResult Probe;
	FVector Raised = Start + Up;
	if (SweepCapsule(Start, Raised, Probe))
	{
		if (Probe.bStartPenetrating)
		{
			return false;
		}
		Raised = Probe.Location;
	}
	const float Lifted = Raised.Z - Start.Z;
	const FVector Forward = Horizontal(Delta);
	FVector Moved = Raised + Forward;
	if (SweepCapsule(Raised, Moved, Probe))
	{
		if (Probe.bStartPenetrating || Probe.Time <= KINDA_SMALL_NUMBER)
		{
			return false;
		}
		Moved = Probe.Location;
	}
	const FVector Lowered = Moved - FVector(0.f, 0.f, Lifted + MaxFloorDist);
	if (!SweepCapsule(Moved, Lowered, Probe) || Probe.bStartPenetrating || !IsWalkableSurface(Probe))
	{
		return false;
	}
	const float StepHeight = Probe.Location.Z - Start.Z;
	if (StepHeight > MaxStepHeight + KINDA_SMALL_NUMBER || StepHeight < -KINDA_SMALL_NUMBER)
	{
		// Not up onto something: sliding is the answer.
		return false;
	}
	UpdatedComponent->SetWorldLocation(Probe.Location);
	return true;
}

// Floor

void UCharacterMovementComponent::FindFloor(const FVector& Location, float SweepDistance, FFindFloorResult& OutFloor) const
{
	OutFloor.Clear();
	float Radius = 0.f;
	float HalfHeight = 0.f;
	GetCapsuleSize(Radius, HalfHeight);
	if (HalfHeight <= 0.f)
	{
		return;
	}
	// A shorter, narrower capsule: it starts above the floor and does not meet walls beside the character.
	const float HeightShrink = FMath::Max(HalfHeight - Radius, 0.f) * FloorSweepHeightShrinkShare;
	const float TraceDist = SweepDistance + HeightShrink;
	FHitResult Hit;
	if (SweepCapsule(Location, Location - FVector(0.f, 0.f, TraceDist), Hit, FloorSweepRadiusShrink, HeightShrink) && !Hit.bStartPenetrating)
	{
		OutFloor.bBlockingHit = true;
		OutFloor.FloorDist = FMath::Max(Hit.Distance - HeightShrink, 0.f);
		OutFloor.HitResult = Hit;
		FVector SurfaceNormal = Hit.ImpactNormal;
		OutFloor.bWalkableFloor = IsWalkableSurface(Hit, &SurfaceNormal);
		// The floor's normal is that of the face stood on, also where the capsule rests on its edge.
		OutFloor.HitResult.ImpactNormal = SurfaceNormal;
		if (OutFloor.bWalkableFloor)
		{
			return;
		}
	}
	// On the rim of a ledge the capsule's edge meets it at a slant: a line under the centre tells whether it stands.
	const UWorld* World = GetWorld();
	FHitResult LineHit;
	if (World && World->LineTraceSingleByChannel(LineHit, Location, Location - FVector(0.f, 0.f, HalfHeight + SweepDistance), UpdatedPrimitive->GetCollisionObjectType(), QueryParams, ResponseParams)
		&& !LineHit.bStartPenetrating && IsWalkable(LineHit))
	{
		OutFloor.bBlockingHit = true;
		OutFloor.bWalkableFloor = true;
		OutFloor.FloorDist = FMath::Max(LineHit.Distance - HalfHeight, 0.f);
		OutFloor.HitResult = LineHit;
	}
}

void UCharacterMovementComponent::AdjustFloorHeight()
{
	if (!CurrentFloor.IsWalkableFloor() || !UpdatedComponent)
	{
		return;
	}
	const float FloorDist = CurrentFloor.FloorDist;
	if (FloorDist >= MinFloorDist && FloorDist <= MaxFloorDist)
	{
		return;
	}
	// The floor sweep found nothing nearer than the floor, so the move toward it is clear.
	const float Change = AvgFloorDist - FloorDist;
	UpdatedComponent->AddWorldOffset(FVector(0.f, 0.f, Change), false);
	CurrentFloor.FloorDist = AvgFloorDist;
}

void UCharacterMovementComponent::ProcessLanded()
{
	SetMovementMode(MOVE_Walking);
	if (!UpdatedComponent)
	{
		return;
	}
	FindFloor(UpdatedComponent->GetComponentLocation(), MaxFloorDist + 1.f, CurrentFloor);
	AdjustFloorHeight();
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FHitResult& Hit) const
{
	if (!Hit.bBlockingHit || Hit.bStartPenetrating || !UpdatedComponent)
	{
		return false;
	}
	float Radius = 0.f;
	float HalfHeight = 0.f;
	GetCapsuleSize(Radius, HalfHeight);
	const float LowerHemisphereZ = UpdatedComponent->GetComponentLocation().Z - FMath::Max(HalfHeight - Radius, 0.f);
	if (Hit.ImpactPoint.Z > LowerHemisphereZ + KINDA_SMALL_NUMBER)
	{
		return false;
	}
	if (IsWalkableSurface(Hit))
	{
		return true;
	}
	// The rim of a ledge: a walkable floor right below counts.
	FFindFloorResult Floor;
	FindFloor(UpdatedComponent->GetComponentLocation(), MaxFloorDist + 1.f, Floor);
	return Floor.IsWalkableFloor();
}

bool UCharacterMovementComponent::IsWalkableSurface(const FHitResult& Hit, FVector* OutSurfaceNormal) const
{
	if (IsWalkable(Hit))
	{
		if (OutSurfaceNormal)
		{
			*OutSurfaceNormal = Hit.ImpactNormal;
		}
		return true;
	}
	if (!Hit.bBlockingHit || Hit.bStartPenetrating || !UpdatedComponent)
	{
		return false;
	}
	// A capsule meets an edge at a slant; the face beyond the edge tells whether it is walkable.
	const FVector Outward = Horizontal(Hit.ImpactPoint - Hit.Location).GetSafeNormal();
	const FVector Probe = Hit.ImpactPoint + Outward * SurfaceProbeInset;
	const UWorld* World = GetWorld();
	FHitResult Surface;
	if (!World || !World->LineTraceSingleByChannel(Surface, Probe + FVector(0.f, 0.f, SurfaceProbeReach), Probe - FVector(0.f, 0.f, SurfaceProbeReach), UpdatedPrimitive->GetCollisionObjectType(), QueryParams, ResponseParams)
		|| Surface.bStartPenetrating || !IsWalkable(Surface))
	{
		return false;
	}
	if (OutSurfaceNormal)
	{
		*OutSurfaceNormal = Surface.ImpactNormal;
	}
	return true;
}

// Queries

bool UCharacterMovementComponent::SweepCapsule(const FVector& Start, const FVector& End, FHitResult& OutHit, float RadiusShrink, float HeightShrink) const
{
	const UWorld* World = GetWorld();
	if (!World || !UpdatedPrimitive)
	{
		OutHit = FHitResult(Start, End);
		return false;
	}
	float Radius = 0.f;
	float HalfHeight = 0.f;
	GetCapsuleSize(Radius, HalfHeight);
	const float SweepRadius = FMath::Max(Radius - RadiusShrink, 0.1f);
	const FCollisionShape Shape = FCollisionShape::MakeCapsule(SweepRadius, FMath::Max(HalfHeight - HeightShrink, SweepRadius));
	return World->SweepSingleByChannel(OutHit, Start, End, UpdatedComponent->GetComponentQuat(), UpdatedPrimitive->GetCollisionObjectType(), Shape, QueryParams, ResponseParams);
}

void UCharacterMovementComponent::GetCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = 0.f;
	OutHalfHeight = 0.f;
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(UpdatedComponent))
	{
		Capsule->GetScaledCapsuleSize(OutRadius, OutHalfHeight);
		return;
	}
	if (UpdatedPrimitive)
	{
		// Another shape moves as the capsule around its bounds.
		const FBox Bounds = UpdatedPrimitive->GetWorldBounds();
		if (Bounds.IsValid)
		{
			const FVector Extent = Bounds.GetExtent();
			OutRadius = FMath::Max(Extent.X, Extent.Y);
			OutHalfHeight = FMath::Max(Extent.Z, OutRadius);
		}
	}
}

void UCharacterMovementComponent::CacheQueryParams()
{
	if (!UpdatedPrimitive)
	{
		return;
	}
	// The responses may change in play; the ignored owner only with the updated component.
	ResponseParams = FCollisionResponseParams(UpdatedPrimitive->GetCollisionResponseToChannels());
	if (QueryParamsOwner != UpdatedComponent)
	{
		QueryParams = FCollisionQueryParams(FName(TEXT("CharacterMovement")), false, UpdatedPrimitive->GetOwner());
		QueryParamsOwner = UpdatedComponent;
	}
}
