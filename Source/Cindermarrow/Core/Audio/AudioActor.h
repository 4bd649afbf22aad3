#pragma once

#include "GameFramework/Actor.h"
#include "AudioActor.generated.h"

/** A pooled sound emitter that returns to its pool when its sound ends. */
UCLASS()
class CINDERMARROW_API AAudioActor : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	AAudioActor();
};
