#pragma once

// Actors used only by the spawner tests: a listener that records what spawners and spawner lists raise, and a spawn
// point that a volume can find through its overlaps.

#include "Components/SphereComponent.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "GameFramework/Actor.h"
#include "SpawningTestTypes.generated.h"

class ASpawnManagerList;

/** Records every event of the spawners and lists it listens to, with the world time of each actor brought in. */
UCLASS()
class ASpawningTestListener : public AActor
{
	GENERATED_BODY()

public:
	/** Binds to the spawner's three events. */
	void Listen(ASpawner* Spawner);
	/** Binds to the list's two events. */
	void Listen(ASpawnManagerList* List);

	TArray<AActor*> Spawned;
	TArray<double> SpawnTimes;
	int32 DoneHeard = 0;
	int32 AllDestroyedHeard = 0;
	/** Runs after each spawn is recorded, as content bound to the event would. */
	TFunction<void(AActor*)> OnSpawnedHook;

	UFUNCTION()
	void HandleSpawned(AActor* SpawnedActor);
	UFUNCTION()
	void HandleDone() { ++DoneHeard; }
	UFUNCTION()
	void HandleAllDestroyed() { ++AllDestroyedHeard; }
};

/** A spawn point with a sphere that overlaps volumes, as content gives the spawn points a volume collects. */
UCLASS()
class ASpawningTestOverlapSpawnPoint : public ASpawnPoint
{
	GENERATED_BODY()

public:
	/** Adds the sphere "Overlap" on the root. */
	ASpawningTestOverlapSpawnPoint();

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Overlap = nullptr;
};
