#pragma once

// UNavMovementComponent: movement that path following can drive. Path following hands it a velocity toward the next
// point of its path every tick (HandleDirectMoveRequest), asks whether the agent may stop there
// (CanStopPathFollowing) and withdraws its request when the move ends (StopActiveMovement).

#include "GameFramework/MovementComponent.h"
#include "NavMovementComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UNavMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UNavMovementComponent() = default;

	// Path following
	/** Path following asks for MoveVelocity this tick; bForceMaxSpeed asks for the top speed whatever its length.
	 *  The base takes it as the velocity. */
	virtual void HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed);
	/** Whether the agent may end a move where it stands; the base always may. */
	virtual bool CanStopPathFollowing() const { return true; }
	/** The move ended: forgets the requested velocity (the agent slows down by its own rules). */
	virtual void StopActiveMovement() {}
	/** Where path following measures the agent: the bottom of the updated component's bounds, or its location when
	 *  it has no extent. */
	virtual FVector GetActorFeetLocation() const;
};
