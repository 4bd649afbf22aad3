#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "RollingCharMovementComponent.generated.h"

/** Movement of the rolling skull. */
UCLASS()
class CINDERMARROW_API URollingCharMovementComponent : public UCharacterMovementComponent
{
	GENERATED_BODY()
};
