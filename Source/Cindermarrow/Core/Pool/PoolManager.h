#pragma once

#include "GameFramework/Actor.h"
#include "PoolManager.generated.h"

/** The level's actor and sound pools: hands pooled actors out and takes them back. */
UCLASS()
class CINDERMARROW_API APoolManager : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	APoolManager();
};
