#pragma once

#include "GameFramework/Actor.h"
#include "Core/GameFramework/Spawning/SpawnerEvents.h"
#include "SpawnManagerList.generated.h"

/** Starts and stops a group of spawners and reports when all of them are done. */
UCLASS()
class CINDERMARROW_API ASpawnManagerList : public AActor
{
	GENERATED_BODY()
};
