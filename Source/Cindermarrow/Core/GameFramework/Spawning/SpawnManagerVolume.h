#pragma once

#include "GameFramework/Volume.h"
#include "SpawnManagerVolume.generated.h"

class ASpawner;

/** Collects, when play begins, the spawn points standing inside it, and starts and stops them together. It raises no
 *  events, and once it has collected its spawn points it collides with nothing. */
UCLASS()
class CINDERMARROW_API ASpawnManagerVolume : public AVolume
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	ASpawnManagerVolume();

	/** The engine's begin play; then collects the spawn points it overlaps and switches its collision off. */
	void BeginPlay() override;

	/** Starts every collected spawn point, in the order they were found. */
	UFUNCTION(BlueprintCallable)
	void StartAllSpawnersInVolume() const;

	/** Stops every collected spawn point, in the order they were found. */
	UFUNCTION(BlueprintCallable)
	void StopAllSpawnersInVolume() const;

private:
	/** The spawn points found inside the volume when play began. */
	UPROPERTY()
	TArray<ASpawner*> Spawners;
};
