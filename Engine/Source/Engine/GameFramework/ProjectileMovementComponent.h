#pragma once

// UProjectileMovementComponent: moves its updated component (the root) as a projectile. Each tick it accelerates the
// velocity by gravity and homing, limits the speed, and sweeps the updated component along the step; a block bounces
// the projectile or stops it. A stopped projectile forgets its updated component; activating it again with a reset
// binds the owner's root once more, so a pooled projectile flies again.

#include "Engine/HitResult.h"
#include "GameFramework/MovementComponent.h"
#include "UObject/WeakObjectPtr.h"
#include "ProjectileMovementComponent.generated.h"

/** Raised when the projectile stops at a block. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnProjectileStopDelegate, const FHitResult&, ImpactResult);

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UProjectileMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	/** Asks for component initialisation, where the launch speed is applied. */
	UProjectileMovementComponent();

	// Settings
	/** Speed at launch along the initial velocity's direction; 0 keeps the velocity as set. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InitialSpeed = 0.f;

	/** Speed limit; 0 means no limit. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxSpeed = 0.f;

	/** Scales the world's gravity for this projectile. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ProjectileGravityScale = 1.f;

	/** Whether the updated component turns to face along the velocity. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bRotationFollowsVelocity = false;

	/** Whether a block bounces the projectile rather than stopping it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShouldBounce = false;

	/** Share of the speed into a surface that a bounce sends back out of it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Bounciness = 0.6f;

	/** Share of the speed along a surface that a bounce takes away. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Friction = 0.2f;

	/** Whether the projectile accelerates toward HomingTargetComponent. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsHomingProjectile = false;

	/** What a homing projectile flies toward; held weakly. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite)
	TWeakObjectPtr<USceneComponent> HomingTargetComponent;

	/** Acceleration toward the homing target. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HomingAccelerationMagnitude = 0.f;

	/** Raised when the projectile stops at a block. */
	UPROPERTY(BlueprintAssignable)
	FOnProjectileStopDelegate OnProjectileStop;

	// Operations
	/** Ends the flight: zero velocity, no updated component, then OnProjectileStop with the hit. */
	UFUNCTION(BlueprintCallable)
	void StopSimulating(const FHitResult& HitResult);
	/** The world's gravity scaled by ProjectileGravityScale. */
	float GetGravityZ() const;
	/** MaxSpeed (0: no limit). */
	float GetMaxSpeed() const override { return MaxSpeed; }
	/** The velocity after DeltaTime of acceleration from InVelocity, speed limited. */
	FVector ComputeVelocity(FVector InVelocity, float DeltaTime) const;

	// Overrides
	/** Rescales a set launch velocity to InitialSpeed. */
	void InitializeComponent() override;
	/** Flies one step: acceleration, speed limit, swept move, bounce or stop at a block. */
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	/** Also binds the owner's root again when the flight was stopped. */
	void Activate(bool bReset = false) override;

private:
	/** Gravity and homing, in cm/s². */
	FVector ComputeAcceleration() const;
	/** The velocity limited to MaxSpeed. */
	FVector LimitVelocity(const FVector& InVelocity) const;
	/** Turns the velocity away from the blocking surface; false when too little speed is left to fly on. */
	bool Bounce(const FHitResult& Hit);
};
