#pragma once

#include "Core/GameFramework/Spawning/RandomSpawnVolume.h"
#include "SpawnVolume.generated.h"

/** A random spawn volume placed in the level. */
UCLASS()
class CINDERMARROW_API ASpawnVolume : public ARandomSpawnVolume
{
	GENERATED_BODY()
};
