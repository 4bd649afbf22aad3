#pragma once

#include "GameFramework/Actor.h"
#include "ObjectiveMarker.generated.h"

/** A guide marker that flies ahead of the player toward the next objective. */
UCLASS()
class CINDERMARROW_API AObjectiveMarker : public AActor
{
	GENERATED_BODY()
};
