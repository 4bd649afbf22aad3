#pragma once

#include "GameFramework/Actor.h"
#include "DecalActor.generated.h"

/** Projects a decal material onto the surfaces it covers. */
UCLASS()
class ENGINE_API ADecalActor : public AActor
{
	GENERATED_BODY()

public:
	ADecalActor() = default;
};
