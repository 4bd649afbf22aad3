#pragma once

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/RandomDrop.h"
#include "Engine/TimerHandle.h"
#include "RandomSpawnVolume.generated.h"

class UBoxComponent;

/** Keeps a box of the level stocked with actors rolled from a weighted table, up to a cap of live actors: while it
 *  runs, a looping timer rolls the table and brings the chosen actors in at random points of the box. It never
 *  finishes, so it never reports done or all destroyed. */
UCLASS()
class CINDERMARROW_API ARandomSpawnVolume : public ASpawner
{
	GENERATED_BODY()

public:
	/** Creates the root "Spawn Point" with the box "Spawn Volume" (no collision) and the spawner component on it; one
	 *  roll per call; never ticks. */
	ARandomSpawnVolume();

	/** The table rolled at each timer call. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomDrop RandomDrop;

	/** Its extent, world scale and world rotation shape the scatter; it collides with nothing. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UBoxComponent* SpawnBoxVolume = nullptr;

	/** Seconds between two timer calls. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeBetweenSpawns = 1.f;

	/** Cap on the volume's live actors. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 MaxNumOfSpawnedActors = 3;

	/** Arms the looping spawn timer, first call one period from now; again, it starts the period over. A period of
	 *  0 or less arms nothing. */
	UFUNCTION(BlueprintCallable)
	virtual void StartSpawning() override;

	/** Clears the spawn timer; the live counts stay. */
	UFUNCTION(BlueprintCallable)
	virtual void StopSpawning() override;

	/** One timer call: rolls the table as often as the cap still allows and brings in what the rolls pick. */
	void DoSpawn();

	/** The looping spawn timer. */
	FTimerHandle SpawnTimerHandle;
};
