/*
 * Rolls a physics body along a path: each request becomes a push whose strength ignores the
 * requested speed.
 */
#include "Core/Characters/RollingCharMovementComponent.h"

#include "Components/PrimitiveComponent.h"

void URollingCharMovementComponent::HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	Super::HandleDirectMoveRequest(MoveVelocity, bForceMaxSpeed);
	if (!MovedPrimitive)
	{
		return;
	}
	if (!MovedPrimitive->IsSimulatingPhysics())
	{
		MovedPrimitive->SetSimulatePhysics(true);
	}
	// A request of (300, 400, 0) gives a force of (108, 144, 0) at RollTorque 180; a zero request
	// gives none.
	MovedPrimitive->AddForce(MoveVelocity.GetSafeNormal(1.e-8f) * RollTorque, NAME_None, false);
}
