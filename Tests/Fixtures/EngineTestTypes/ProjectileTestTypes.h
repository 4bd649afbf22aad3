#pragma once

// A projectile for the projectile movement tests: a blocking sphere that flies with a projectile movement component,
// journals its collision events like the other collision test actors and counts its stops.

#include "CollisionTestTypes.h"
#include "Engine/HitResult.h"
#include "ProjectileTestTypes.generated.h"

class UProjectileMovementComponent;

/** A sphere of radius 10, "BlockAllDynamic", without gravity of its own; the movement's gravity scale is 0. */
UCLASS()
class AProjectileTestActor : public ACollisionSphereActor
{
	GENERATED_BODY()

public:
	AProjectileTestActor();

	UPROPERTY(VisibleAnywhere)
	UProjectileMovementComponent* Movement = nullptr;

	/** Stops heard, and the hit of the last one. */
	int32 StopCount = 0;
	FHitResult LastStop;

	void BeginPlay() override;

	UFUNCTION()
	void HandleStop(const FHitResult& ImpactResult);
};
