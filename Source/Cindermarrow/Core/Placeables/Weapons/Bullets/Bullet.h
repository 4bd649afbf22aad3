#pragma once

#include "GameFramework/Actor.h"
#include "Core/Pool/PoolableActor.h"
#include "Bullet.generated.h"

/** The pooled projectile of every gun; only its content subclasses are spawned. */
UCLASS(Abstract)
class CINDERMARROW_API ABullet : public AActor, public IPoolableActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	ABullet();
};
