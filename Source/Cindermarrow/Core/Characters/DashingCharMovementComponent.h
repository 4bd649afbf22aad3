#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "DashingCharMovementComponent.generated.h"

class UPrimitiveComponent;

/** Movement of an enemy that dashes: move requests set the velocity of a physics body instead of walking. */
UCLASS()
class CINDERMARROW_API UDashingCharMovementComponent : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	/** For content; native code does not read it. */
	UPROPERTY(EditAnywhere)
	float DashForce = 0.f;

	/** The physics body whose velocity move requests set; the owner sets it, and without it requests are ignored. */
	UPrimitiveComponent* MovedPrimitive = nullptr;

	/** Sets MovedPrimitive's velocity to 100 along the request, unless falling; the walking handling is skipped. */
	void HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
};
