#pragma once

#include "GameFramework/Actor.h"
#include "ObjectiveMarkerManager.generated.h"

/** Activates and deactivates the level's objective markers. */
UCLASS()
class CINDERMARROW_API AObjectiveMarkerManager : public AActor
{
	GENERATED_BODY()
};
