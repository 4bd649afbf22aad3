#pragma once

#include "GameFramework/Actor.h"
#include "SlowMotionActorEnabler.generated.h"

/** A trigger sphere that starts slow motion when a bullet or a rolling skull enters it. */
UCLASS()
class CINDERMARROW_API ASlowMotionActorEnabler : public AActor
{
	GENERATED_BODY()
};
