#pragma once

#include "GameFramework/Actor.h"
#include "DestructibleActor.generated.h"

/** A prop that breaks when its health runs out. */
UCLASS()
class CINDERMARROW_API ADestructibleActor : public AActor
{
	GENERATED_BODY()
};
