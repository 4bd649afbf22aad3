#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "DashingCharMovementComponent.generated.h"

/** Movement of an enemy that dashes. */
UCLASS()
class CINDERMARROW_API UDashingCharMovementComponent : public UCharacterMovementComponent
{
	GENERATED_BODY()
};
