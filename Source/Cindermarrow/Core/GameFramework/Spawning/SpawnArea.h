#pragma once

#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "SpawnArea.generated.h"

/** A spawn point that scatters its actors over a box. */
UCLASS()
class CINDERMARROW_API ASpawnArea : public ASpawnPoint
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	ASpawnArea();
};
