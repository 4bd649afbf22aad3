#pragma once

// A physics body for the movement component tests that records what the components ask of it.

#include "Components/SphereComponent.h"
#include "MovementTestTypes.generated.h"

/** A sphere that records forces, velocity writes and physics switches instead of passing them to the scene. */
UCLASS()
class UMoveRecordingSphereComponent : public USphereComponent
{
	GENERATED_BODY()

public:
	UMoveRecordingSphereComponent() = default;

	TArray<FVector> Forces;
	TArray<uint8> AccelChanges;
	TArray<FVector> Velocities;
	TArray<uint8> VelocityAdded;
	bool bSimulating = false;

	void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false) override;
	void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None) override;
	void SetSimulatePhysics(bool bSimulate) override { bSimulating = bSimulate; }
	bool IsSimulatingPhysics(FName BoneName = NAME_None) const override { return bSimulating; }
};
