#pragma once

#include "GameFramework/Actor.h"
#include "Core/GameFramework/Spawning/SpawnerEvents.h"
#include "SpawnManagerList.generated.h"

class ASpawner;

/** A hand-picked group of spawners of any kind: starts and stops them together and raises its own done and
 *  all-destroyed events once every member has reached that state. A member that is null or has no spawner
 *  component counts as having reached both. */
UCLASS()
class CINDERMARROW_API ASpawnManagerList : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	ASpawnManagerList();

	/** Raised when every member has finished; listeners are removed after each broadcast. */
	UPROPERTY(BlueprintAssignable)
	DoneSpawningEvent OnDoneSpawning;

	/** Raised when every member reports all its actors gone; listeners are removed after each broadcast. */
	UPROPERTY(BlueprintAssignable)
	AllSpawnedActorsDestroyedEvent OnAllSpawnedActorsDestroyed;

	/** The members, set on the placed instance; only those present at begin play are listened to. */
	UPROPERTY(EditInstanceOnly)
	TArray<ASpawner*> Spawners;

	/** The engine's begin play, then listens to every member's done and all-destroyed events. */
	void BeginPlay() override;

	/** Every member has reported all its actors gone; true for an empty list. */
	UFUNCTION(BlueprintCallable)
	bool AllSpawnedActorsDestroyed();

	/** Every member has finished; true for an empty list. */
	UFUNCTION(BlueprintCallable)
	bool DoneSpawning();

	/** Starts every member, in list order. */
	UFUNCTION(BlueprintCallable)
	void StartAllSpawnersInList() const;

	/** Stops every member, in list order. */
	UFUNCTION(BlueprintCallable)
	void StopAllSpawnersInList() const;

protected:
	/** A member reported all its actors gone: raises the list's event once all have. */
	UFUNCTION()
	void CheckAllSpawnedActorsDestroyed();

	/** A member reported done: raises the list's event once all have. */
	UFUNCTION()
	void CheckDoneSpawning();

private:
	/** One line for the run's timeline, after the list's name, told to the world's listeners when there are any. */
	void ReportEvent(const FString& What) const;
};
