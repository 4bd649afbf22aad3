#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "Core/GameFramework/Spawning/SpawnerEvents.h"
#include "Spawner.generated.h"

class USpawnerComponent;

/** Raised for every actor a spawner brings into the level. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(ActorSpawnedEvent, AActor*, SpawnedActor);

/** The base of everything that brings actors into the level from the pools; its component does the work. */
UCLASS()
class CINDERMARROW_API ASpawner : public AActor
{
	GENERATED_BODY()

public:
	/** Leaves the events empty and the component to the subclasses; never ticks. */
	ASpawner();

	/** Raised once for every actor the component brings in, after it is placed. */
	UPROPERTY(BlueprintAssignable)
	ActorSpawnedEvent OnActorSpawned;

	/** Raised each time the spawner reports that its program has finished. */
	UPROPERTY(BlueprintAssignable)
	DoneSpawningEvent OnDoneSpawning;

	/** Raised when the spawner has finished and none of its actors is alive; listeners are removed after each. */
	UPROPERTY(BlueprintAssignable)
	AllSpawnedActorsDestroyedEvent OnAllSpawnedActorsDestroyed;

	/** The spawner's component, created by each subclass as "SpawnerComponent". */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USpawnerComponent* SpawnerComponent = nullptr;

	/** Starts the spawner's program; nothing here. */
	UFUNCTION(BlueprintCallable)
	virtual void StartSpawning();

	/** Stops the spawner's program; nothing here. */
	UFUNCTION(BlueprintCallable)
	virtual void StopSpawning();
};
