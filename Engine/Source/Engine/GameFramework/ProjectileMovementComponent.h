#pragma once

// UProjectileMovementComponent: moves its updated component (the root) as a projectile: gravity, homing, a speed
// limit, bouncing or stopping at a block. Its settings are declared here; it does not move yet.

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
	UProjectileMovementComponent() = default;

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
};
