/*
 * Turns a move request into a constant-speed push of a physics body: the request gives just the
 * direction, and a zero request stops the body.
 */
#include "Core/Characters/DashingCharMovementComponent.h"

#include "Components/PrimitiveComponent.h"

namespace
{
	/** Speed of the body along a move request. */
	constexpr float DashSpeed = 100.f;
}

void UDashingCharMovementComponent::HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	if (IsFalling() || !MovedPrimitive)
	{
		return;
	}
	MovedPrimitive->SetPhysicsLinearVelocity(MoveVelocity.GetSafeNormal(1.e-8f) * DashSpeed, false);
}
