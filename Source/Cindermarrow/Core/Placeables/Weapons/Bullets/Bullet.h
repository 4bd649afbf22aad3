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
	// Pooling
	/** Leaves the pool: restarts the actor's own activity. */
	void Enable() override;
	/** Enters the pool: stops the actor's own activity. */
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether it is shown in game. */
	bool IsEnabled() override;

private:
	/** Heard once after the actor leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the actor enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;
};
