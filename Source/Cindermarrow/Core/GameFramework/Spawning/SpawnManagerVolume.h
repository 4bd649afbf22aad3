#pragma once

#include "GameFramework/Volume.h"
#include "SpawnManagerVolume.generated.h"

/** Starts and stops a group of spawners as the player enters and leaves it. */
UCLASS()
class CINDERMARROW_API ASpawnManagerVolume : public AVolume
{
	GENERATED_BODY()
};
