#pragma once

#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "SpawnArea.generated.h"

/** A spawn point that scatters its actors over a box. */
UCLASS()
class CINDERMARROW_API ASpawnArea : public ASpawnPoint
{
	GENERATED_BODY()
};
