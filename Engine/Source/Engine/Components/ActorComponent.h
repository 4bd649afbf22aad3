#pragma once

#include "UObject/Object.h"
#include "ActorComponent.generated.h"

/** Reusable behaviour added to an actor. */
UCLASS(DefaultToInstanced, BlueprintType, Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent() = default;
};
