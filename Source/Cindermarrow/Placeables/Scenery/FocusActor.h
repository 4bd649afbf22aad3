#pragma once

#include "GameFramework/Actor.h"
#include "FocusActor.generated.h"

/** A spotlight that level scripts point at what the player should look at. */
UCLASS()
class CINDERMARROW_API AFocusActor : public AActor
{
	GENERATED_BODY()
};
