#pragma once

#include "Components/SceneComponent.h"
#include "SpawnerComponent.generated.h"

/** Asks the pool manager for a spawner's actors and counts those still alive. */
UCLASS()
class CINDERMARROW_API USpawnerComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	USpawnerComponent();
};
