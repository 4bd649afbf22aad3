#pragma once

// A holster for the fire-weapon tests: a sphere tagged and profiled as the player's holsters are, with the
// constraint that pulls a revolver into it.

#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "FireWeaponTestTypes.generated.h"

/** A holster sphere of radius 10 ("RevolverHolder" tag and profile) with a constraint at its centre. */
UCLASS()
class AWeaponTestHolster : public AActor
{
	GENERATED_BODY()

public:
	AWeaponTestHolster();

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Sphere = nullptr;

	UPROPERTY(VisibleAnywhere)
	UPhysicsConstraintComponent* Constraint = nullptr;
};
