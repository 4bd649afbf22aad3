#pragma once

#include "GameFramework/MovementComponent.h"
#include "NavMovementComponent.generated.h"

/** Movement that can follow navigation paths. */
UCLASS(Abstract)
class ENGINE_API UNavMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UNavMovementComponent() = default;
};
