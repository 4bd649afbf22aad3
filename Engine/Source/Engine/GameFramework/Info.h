#pragma once

#include "GameFramework/Actor.h"
#include "Info.generated.h"

/** An actor that holds state or rules rather than appearing in the level. */
UCLASS(Abstract, NotBlueprintable)
class ENGINE_API AInfo : public AActor
{
	GENERATED_BODY()

public:
	AInfo() = default;
};
