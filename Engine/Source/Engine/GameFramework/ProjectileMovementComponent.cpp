/*
 * Flies a projectile as a chain of swept moves within a tick: the velocity is integrated, the
 * component is swept along the average, and a block either reflects the velocity for the time left
 * or ends the flight. The inherited Velocity is shared by launch, tick and event handlers, so the
 * tick compares it with its old value after a sweep. Clearing the updated component marks a
 * stopped flight; until one is bound again, ticks do nothing.
 */
#include "GameFramework/ProjectileMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	/** Moves within one tick: the first and one after each bounce. */
	constexpr int32 MaxSimulationIterations = 8;
	/** A bounce that leaves less speed than this (cm/s) ends the flight. */
	constexpr float BounceStopSpeed = 5.f;
}

UProjectileMovementComponent::UProjectileMovementComponent()
{
	bWantsInitializeComponent = true;
}

// The updated component is cleared before the broadcast, so a handler sees a projectile already at
// rest and may bind a component again without that being undone.
void UProjectileMovementComponent::StopSimulating(const FHitResult& HitResult)
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
	SetUpdatedComponent(nullptr);
	OnProjectileStop.Broadcast(HitResult);
}

float UProjectileMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGravityZ() * ProjectileGravityScale : 0.f;
}

FVector UProjectileMovementComponent::ComputeVelocity(FVector InVelocity, float DeltaTime) const
{
	return LimitVelocity(InVelocity + ComputeAcceleration() * DeltaTime);
}

FVector UProjectileMovementComponent::ComputeAcceleration() const
{
	FVector Acceleration(0.f, 0.f, GetGravityZ());
	const USceneComponent* Target = HomingTargetComponent.Get();
	if (bIsHomingProjectile && Target && UpdatedComponent)
	{
		Acceleration += (Target->GetComponentLocation() - UpdatedComponent->GetComponentLocation()).GetSafeNormal() * HomingAccelerationMagnitude;
	}
	return Acceleration;
}

FVector UProjectileMovementComponent::LimitVelocity(const FVector& InVelocity) const
{
	const float Limit = GetMaxSpeed();
	if (Limit > 0.f && InVelocity.SizeSquared() > Limit * Limit)
	{
		return InVelocity.GetSafeNormal() * Limit;
	}
	return InVelocity;
}

// With Velocity (300, 0, -400), Normal (0, 0, 1), Friction 0.2 and Bounciness 0.6, removing the
// inward part leaves (300, 0, 0), friction makes it (240, 0, 0), and the return adds 240 upward:
// (240, 0, 240). A velocity already leaving the surface is kept as it is.
bool UProjectileMovementComponent::Bounce(const FHitResult& Hit)
{
	const float IntoSurface = FVector::DotProduct(Velocity, Hit.Normal);
	if (IntoSurface < 0.f)
	{
		// Friction slows only the part along the surface; bounciness scales only the part sent back out.
		const FVector ProjectedNormal = Hit.Normal * -IntoSurface;
		Velocity += ProjectedNormal;
		Velocity *= FMath::Clamp(1.f - Friction, 0.f, 1.f);
		Velocity += ProjectedNormal * FMath::Max(Bounciness, 0.f);
		Velocity = LimitVelocity(Velocity);
	}
	return Velocity.SizeSquared() >= BounceStopSpeed * BounceStopSpeed;
}

void UProjectileMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (Velocity.SizeSquared() <= 0.f)
	{
		return;
	}
	if (InitialSpeed > 0.f)
	{
		Velocity = Velocity.GetSafeNormal() * InitialSpeed;
	}
	if (bRotationFollowsVelocity && UpdatedComponent)
	{
		UpdatedComponent->SetWorldRotation(Velocity.Rotation());
	}
	UpdateComponentVelocity();
}

void UProjectileMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const AActor* Owner = GetOwner();
	if (!UpdatedComponent || !IsValid(Owner) || Owner->IsPendingKillPending() || DeltaTime <= 0.f)
	{
		return;
	}
	// A simulating body is moved by physics.
	if (UpdatedPrimitive && UpdatedPrimitive->IsSimulatingPhysics())
	{
		return;
	}

	float RemainingTime = DeltaTime;
	for (int32 Iteration = 0; Iteration < MaxSimulationIterations && RemainingTime > KINDA_SMALL_NUMBER; ++Iteration)
	{
		const float TimeTick = RemainingTime;
		RemainingTime = 0.f;
		const FVector OldVelocity = Velocity;
		const FVector NewVelocity = ComputeVelocity(OldVelocity, TimeTick);
		// The average of both velocities is exact for constant acceleration: from rest at -980
		// cm/s² for 0.1 s the speed reaches -98 and the move is -4.9 cm.
		const FVector MoveDelta = (OldVelocity + NewVelocity) * (0.5f * TimeTick);
		const FQuat NewRotation = bRotationFollowsVelocity && !OldVelocity.IsNearlyZero(0.01f) ? OldVelocity.ToOrientationQuat() : UpdatedComponent->GetComponentQuat();

		FHitResult Hit(1.f);
		UpdatedComponent->SetWorldLocationAndRotation(UpdatedComponent->GetComponentLocation() + MoveDelta, NewRotation, true, &Hit);

		// The move's overlap and hit handlers may have stopped, parked or destroyed the projectile.
		if (!UpdatedComponent || !IsValid(Owner) || Owner->IsPendingKillPending())
		{
			return;
		}
		// A velocity that a handler set stands.
		const bool bVelocityUntouched = Velocity == OldVelocity;
		if (!Hit.bBlockingHit)
		{
			if (bVelocityUntouched)
			{
				Velocity = NewVelocity;
			}
			break;
		}
		if (bVelocityUntouched)
		{
			// Only the part of the step before the impact accelerates the projectile: a hit at
			// 0.25 of a 0.02 s step counts 0.005 s, and line by line the remaining 0.015 s goes to
			// the next iteration.
			Velocity = Hit.Time > KINDA_SMALL_NUMBER ? ComputeVelocity(OldVelocity, TimeTick * Hit.Time) : OldVelocity;
		}
		if (!bShouldBounce || !Bounce(Hit))
		{
			StopSimulating(Hit);
			return;
		}
		RemainingTime = TimeTick * (1.f - Hit.Time);
	}
	UpdateComponentVelocity();
}

void UProjectileMovementComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	// A component that is still bound is kept; only a missing one is replaced by the owner's root.
	if (IsActive() && !UpdatedComponent && bAutoRegisterUpdatedComponent)
	{
		if (AActor* Owner = GetOwner())
		{
			SetUpdatedComponent(Owner->GetRootComponent());
		}
	}
}
