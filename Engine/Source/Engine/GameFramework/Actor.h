#pragma once

#include "UObject/Object.h"
#include "Actor.generated.h"

/** An object that can be placed or spawned in a level. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor() = default;
};
