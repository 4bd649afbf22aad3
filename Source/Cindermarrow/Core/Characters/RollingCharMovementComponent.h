#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "RollingCharMovementComponent.generated.h"

class UPrimitiveComponent;

/** Movement of the rolling skull: every move request of path following pushes the skull's physics body. */
UCLASS()
class CINDERMARROW_API URollingCharMovementComponent : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	/** Force of one push along the requested direction (applied as a force, not a torque). */
	UPROPERTY(EditAnywhere)
	float RollTorque = 180.f;

	/** The physics body the pushes move; set by the owner. */
	UPrimitiveComponent* MovedPrimitive = nullptr;

	/** The character movement's own handling, then a push of RollTorque along the request on MovedPrimitive, whose
	 *  physics is switched on first when it is off. */
	void HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
	/** A rolling skull may always end its path, airborne or not. */
	bool CanStopPathFollowing() const override { return true; }
};
