#pragma once

// ULevel: the persistent level of a world, the outer of its placed and spawned actors.

#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;

UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	ULevel() = default;

	/** The actors of the level in world order; destroyed actors leave a null slot until the end of the frame. */
	TArray<AActor*> Actors;
};
