#pragma once

#include "GameFramework/Actor.h"
#include "BuildingActor.generated.h"

/** A building assembled from pieces. */
UCLASS()
class CINDERMARROW_API ABuildingActor : public AActor
{
	GENERATED_BODY()
};
