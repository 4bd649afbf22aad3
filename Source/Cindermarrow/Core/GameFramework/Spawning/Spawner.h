#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "Core/GameFramework/Spawning/SpawnerEvents.h"
#include "Spawner.generated.h"

/** Raised for every actor a spawner brings into the level. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(ActorSpawnedEvent, AActor*, SpawnedActor);

/** The base of everything that brings actors into the level from the pools. */
UCLASS()
class CINDERMARROW_API ASpawner : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	ASpawner();
};
