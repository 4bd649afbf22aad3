#pragma once

#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "SpawnArea.generated.h"

class UBoxComponent;

/** A spawn point that scatters its actors over a box instead of putting them all on one spot. */
UCLASS()
class CINDERMARROW_API ASpawnArea : public ASpawnPoint
{
	GENERATED_BODY()

public:
	/** Creates the box "SpawnBoxVolume" on the root, without collision. */
	ASpawnArea();

	/** Its extent, world scale and world rotation shape the scatter; it collides with nothing. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UBoxComponent* SpawnBoxVolume = nullptr;

	/** A random point over the central half of the box along each of its axes, as an offset from the spawner
	 *  component (not from the box's centre). */
	FVector GetSpawnLocation() override;
};
