#pragma once

#include "GameFramework/Actor.h"
#include "Core/Pool/PoolableActor.h"
#include "BulletShell.generated.h"

/** A pooled ejected casing with a life time. */
UCLASS()
class CINDERMARROW_API ABulletShell : public AActor, public IPoolableActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	ABulletShell();
};
