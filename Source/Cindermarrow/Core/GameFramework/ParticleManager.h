#pragma once

#include "GameFramework/Actor.h"
#include "ParticleManager.generated.h"

/** Spawns particle effects by template or by table key. */
UCLASS()
class CINDERMARROW_API AParticleManager : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	AParticleManager();
};
