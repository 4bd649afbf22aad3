#pragma once

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/SpawnInstruction.h"
#include "SpawnPoint.generated.h"

/** A spawner that runs a program of spawn instructions at one spot. */
UCLASS()
class CINDERMARROW_API ASpawnPoint : public ASpawner
{
	GENERATED_BODY()
};
