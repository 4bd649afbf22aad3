#pragma once

#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Spawn.generated.h"

/** A spawn point placed in the level. */
UCLASS()
class CINDERMARROW_API ASpawn : public ASpawnPoint
{
	GENERATED_BODY()
};
