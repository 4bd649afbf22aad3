#pragma once

// UNavMovementComponent: movement that path following can drive.

#include "GameFramework/MovementComponent.h"
#include "NavMovementComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UNavMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UNavMovementComponent() = default;
};
