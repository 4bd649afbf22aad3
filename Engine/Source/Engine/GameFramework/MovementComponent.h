#pragma once

#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

/** Moves the component it updates. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent() = default;
};
