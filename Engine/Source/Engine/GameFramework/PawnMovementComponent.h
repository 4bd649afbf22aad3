#pragma once

#include "GameFramework/NavMovementComponent.h"
#include "PawnMovementComponent.generated.h"

/** Movement of a pawn. */
UCLASS(Abstract)
class ENGINE_API UPawnMovementComponent : public UNavMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent() = default;
};
