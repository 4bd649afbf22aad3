#pragma once

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/RandomDrop.h"
#include "RandomSpawnVolume.generated.h"

/** Keeps a box of the level stocked with actors rolled from a weighted table. */
UCLASS()
class CINDERMARROW_API ARandomSpawnVolume : public ASpawner
{
	GENERATED_BODY()
};
