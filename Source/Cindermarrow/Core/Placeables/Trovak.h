#pragma once

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/RandomDrop.h"
#include "Trovak.generated.h"

/** A breakable target hanging on a rope that bursts into items. */
UCLASS()
class CINDERMARROW_API ATrovak : public ASpawner
{
	GENERATED_BODY()
};
